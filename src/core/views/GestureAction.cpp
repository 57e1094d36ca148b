#include "core/views/GestureAction.h"

#include "core/views/GestureTracker.h"
#include "core/views/ViewZoom.h"

namespace tarvo {

GestureAction ActionOfDirection(int direction) {
  using namespace gesture;
  switch (direction) {
    case kDownRightSteep:
    case kDownRightFlat:
      return GestureAction::ZoomToRectangle;
    case kUpRightFlat:
    case kUpRightSteep:
      return GestureAction::WholePaper;
    case kNone:
      return GestureAction::Pan;
    case kDownLeftFlat:
    case kDownLeftSteep:
      return GestureAction::PreviousWindow;
    case kUpLeftSteep:
    case kUpLeftFlat:
      return GestureAction::ZoomOut;
    default:
      return GestureAction::Stay;
  }
}

void ApplyGesture(ViewWindows& windows, const DrawingWindow& paper, const ScreenMapping* mapping, int direction,
                  DevicePoint start, DevicePoint end) {
  const auto showIfItFits = [&](const DrawingWindow& target) {
    ShowWindow(windows, target, mapping->mapping.viewportExtX, mapping->mapping.viewportExtY);
  };
  switch (ActionOfDirection(direction)) {
    case GestureAction::ZoomToRectangle:
      if (mapping != nullptr) showIfItFits(DeviceRectToDrawing(*mapping, start.x, start.y, end.x, end.y));
      return;
    case GestureAction::Pan:
      if (mapping != nullptr) showIfItFits(PannedWindow(*mapping, windows.ViewWindow(), end));
      return;
    case GestureAction::WholePaper:
      windows.SetViewWindow(paper);
      return;
    case GestureAction::PreviousWindow:
      windows.SetViewWindow(windows.TakePreviousWindow());
      return;
    case GestureAction::ZoomOut:
      windows.SetViewWindow(ZoomedOutWindow(paper));
      return;
    case GestureAction::Stay:
      windows.SetViewWindow(windows.ViewWindow());
      return;
  }
}

}  // namespace tarvo
