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

bool CanShow(const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight) {
  return ComputeScreenMapping(window, clientWidth, clientHeight).drawable;
}

bool ShowWindow(CJwDoc& document, const DrawingWindow& window, std::int32_t clientWidth, std::int32_t clientHeight) {
  if (!CanShow(window, clientWidth, clientHeight)) return false;
  document.SetViewWindow(window);
  return true;
}

}  // namespace tarvo
