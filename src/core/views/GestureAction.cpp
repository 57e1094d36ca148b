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

DrawingWindow ZoomedOutWindow(const DrawingWindow& frame) {
  const double width = frame.xmax - frame.xmin;
  const double height = frame.ymax - frame.ymin;
  return {frame.xmin - width, frame.ymax + height, frame.xmax + width, frame.ymin - height};
}

DrawingWindow PannedWindow(const ScreenMapping& mapping, const DrawingWindow& view, DevicePoint point) {
  // The client rectangle is the viewport's extent.
  const DevicePoint centre{mapping.mapping.viewportExtX / 2, mapping.mapping.viewportExtY / 2};
  const DrawingPoint to = DeviceToDrawing(mapping, point);
  const DrawingPoint from = DeviceToDrawing(mapping, centre);
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  return {view.xmin + dx, view.ymax + dy, view.xmax + dx, view.ymin + dy};
}

void ApplyGesture(CJwDoc& document, const ScreenMapping* mapping, int direction, DevicePoint start, DevicePoint end) {
  const auto showIfItFits = [&](const DrawingWindow& target) {
    ShowWindow(document, target, mapping->mapping.viewportExtX, mapping->mapping.viewportExtY);
  };
  switch (ActionOfDirection(direction)) {
    case GestureAction::ZoomToRectangle:
      if (mapping != nullptr) showIfItFits(DeviceRectToDrawing(*mapping, start.x, start.y, end.x, end.y));
      return;
    case GestureAction::Pan:
      if (mapping != nullptr) showIfItFits(PannedWindow(*mapping, document.ViewWindow(), end));
      return;
    case GestureAction::WholePaper:
      document.SetViewWindow(document.FrameRect());
      return;
    case GestureAction::PreviousWindow:
      document.SetViewWindow(document.TakePreviousWindow());
      return;
    case GestureAction::ZoomOut:
      document.SetViewWindow(ZoomedOutWindow(document.FrameRect()));
      return;
    case GestureAction::Stay:
      document.SetViewWindow(document.ViewWindow());
      return;
  }
}

}  // namespace tarvo
