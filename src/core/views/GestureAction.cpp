#include "core/views/GestureAction.h"

#include "core/views/GestureTracker.h"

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

void ApplyGesture(CJwDoc& document, const ScreenMapping& mapping, int direction, DevicePoint start, DevicePoint end) {
  DrawingWindow target = document.ViewWindow();
  switch (ActionOfDirection(direction)) {
    case GestureAction::ZoomToRectangle:
      target = DeviceRectToDrawing(mapping, start.x, start.y, end.x, end.y);
      break;
    case GestureAction::WholePaper:
      target = document.FrameRect();
      break;
    case GestureAction::Pan:
      target = PannedWindow(mapping, document.ViewWindow(), end);
      break;
    case GestureAction::PreviousWindow:
      target = document.TakePreviousWindow();
      break;
    case GestureAction::ZoomOut:
      target = ZoomedOutWindow(document.FrameRect());
      break;
    case GestureAction::Stay:
      break;
  }
  document.SetViewWindow(target);
}

}  // namespace tarvo
