#include "core/printing/PrintOutline.h"

#include "core/render/LogicalUnits.h"

namespace tarvo {

OutlineFigure OutlineOf(const OutlineWindow& outline, double scale) {
  const DrawingWindow& window = outline.window;
  const int across = outline.across, down = outline.down;
  OutlineFigure f;
  f.left = ToLogical(window.xmin * scale);
  f.top = ToLogical(window.ymax * scale);
  f.right = ToLogical(window.xmax * scale);
  f.bottom = ToLogical(window.ymin * scale);
  const double width = static_cast<double>(f.right) - f.left, height = static_cast<double>(f.top) - f.bottom;
  for (int i = 1; i < across; ++i) {
    const std::int32_t x = f.left + ToLogical(i * width / across);
    f.divisions.push_back({x, f.top, x, f.bottom});
  }
  for (int i = 1; i < down; ++i) {
    const std::int32_t y = f.bottom + ToLogical(i * height / down);
    f.divisions.push_back({f.left, y, f.right, y});
  }
  return f;
}

DrawingWindow PickedWindow(const ScreenMapping& view, DevicePoint mouse, const PickedWindowInputs& in) {
  // The view's pixels per drawing unit of paper at the output magnification.
  const double t = in.unitsPerMm / UsableOutZoom(in.outZoom) * view.scale;
  const std::int32_t w = ToLogical(in.across * in.printable.widthMm * t);
  const std::int32_t h = ToLogical(in.down * in.printable.heightMm * t);
  const std::int64_t x0 = std::int64_t{mouse.x} - ToLogical(in.anchor.column * static_cast<double>(w) * 0.5);
  const std::int64_t y0 = std::int64_t{mouse.y} - ToLogical(in.anchor.row * static_cast<double>(h) * 0.5);
  return DeviceRectToDrawing(view, Saturate(x0), Saturate(y0), Saturate(x0 + w), Saturate(y0 + h));
}

}  // namespace tarvo
