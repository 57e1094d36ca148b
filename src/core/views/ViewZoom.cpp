#include "core/views/ViewZoom.h"

#include <cmath>

namespace tarvo {

double WheelZoomFactor(int angleDelta) { return std::pow(kZoomStep, angleDelta / 120.0); }

DrawingWindow ZoomedAbout(const ScreenMapping& mapping, DevicePoint about, double factor) {
  const DrawingPoint p = DeviceToDrawing(mapping, about);
  const DrawingWindow& shown = mapping.clipWindow;
  return {p.x - (p.x - shown.xmin) / factor, p.y + (shown.ymax - p.y) / factor, p.x + (shown.xmax - p.x) / factor,
          p.y - (p.y - shown.ymin) / factor};
}

DrawingWindow DraggedWindow(const ScreenMapping& mapping, const DrawingWindow& view, DevicePoint from, DevicePoint to) {
  const DrawingPoint a = DeviceToDrawing(mapping, from);
  const DrawingPoint b = DeviceToDrawing(mapping, to);
  const double dx = a.x - b.x, dy = a.y - b.y;
  return {view.xmin + dx, view.ymax + dy, view.xmax + dx, view.ymin + dy};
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

DrawingWindow ZoomedOutWindow(const DrawingWindow& frame) {
  const double width = frame.xmax - frame.xmin;
  const double height = frame.ymax - frame.ymin;
  return {frame.xmin - width, frame.ymax + height, frame.xmax + width, frame.ymin - height};
}

bool CanShow(const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight) {
  return ComputeScreenMapping(window, clientWidth, clientHeight).drawable;
}

bool ShowWindow(ViewWindows& windows, const DrawingWindow& window, std::int32_t clientWidth,
                std::int32_t clientHeight) {
  if (!CanShow(window, clientWidth, clientHeight)) return false;
  windows.SetViewWindow(window);
  return true;
}

}  // namespace tarvo
