#include "core/render/ScreenMapping.h"

#include <cmath>

#include "core/platform/MappingTransform.h"
#include "core/render/LogicalUnits.h"

namespace tarvo {
namespace {

// Screens have square pixels: any equal resolution gives the same transform.
constexpr double kScreenDpi = 96;
constexpr double kInt32Limit = 2147483647.0;

bool FitsInt32(double v) { return std::abs(v) < kInt32Limit; }

// A screen pass clips this many pixels past the client area on every side. A
// line clipped exactly at the edge would end short of the last pixel column
// or row (coordinates are truncated and a line leaves out its last pixel), and
// a fill seeded inside an outline that leaves the window would then leak out
// through that gap over the whole picture; with the margin such lines run on
// past the edge and the surface cuts them there.
constexpr double kClipMarginPixels = 2;

std::int32_t RoundToLogical(double v) { return ToLogical(std::round(v)); }

}  // namespace

ScreenMapping ComputeScreenMapping(const DrawingWindow& view, std::int32_t clientWidth, std::int32_t clientHeight) {
  ScreenMapping m;
  const double width = view.xmax - view.xmin;
  const double height = view.ymax - view.ymin;
  if (clientWidth <= 0 || clientHeight <= 0 || !(width > 0 && height > 0) || !std::isfinite(width) ||
      !std::isfinite(height)) {
    return m;
  }
  const double w = clientWidth;
  const double h = clientHeight;
  const double sx = w / width;
  const double sy = h / height;
  const bool fitsWidth = sx < sy;
  m.scale = fitsWidth ? sx : sy;
  m.clipWindow = view;
  if (fitsWidth) {
    const double margin = (h / sx - height) / 2;
    m.clipWindow.ymax += margin;
    m.clipWindow.ymin -= margin;
  } else {
    const double margin = (w / sy - width) / 2;
    m.clipWindow.xmin -= margin;
    m.clipWindow.xmax += margin;
  }
  for (const double v : {view.xmin, view.xmax, view.ymin, view.ymax}) {
    if (!FitsInt32(v * m.scale)) return m;
  }

  m.x0 = ToLogical(view.xmin * m.scale);
  m.x1 = ToLogical(view.xmax * m.scale);
  m.y1 = ToLogical(view.ymax * m.scale);
  m.y0 = ToLogical(view.ymin * m.scale);
  Mapping& map = m.mapping;
  map.mode = Mapping::Mode::Isotropic;
  map.windowExtX = Saturate(std::int64_t{m.x1} - m.x0);
  map.windowExtY = Saturate(std::int64_t{m.y0} - m.y1);
  map.viewportExtX = clientWidth;
  map.viewportExtY = clientHeight;
  map.viewportOrgX = 0;
  map.viewportOrgY = clientHeight;
  map.windowOrgX = m.x0;
  map.windowOrgY = m.y0;
  // Centre along the axis with room to spare.
  if (fitsWidth) {
    const std::int32_t spare = ToLogical(static_cast<double>(map.windowExtX) / w * h + map.windowExtY);
    map.windowOrgY = Saturate(std::int64_t{m.y0} - spare / 2);
  } else {
    const std::int32_t spare = ToLogical(-static_cast<double>(map.windowExtY) / h * w - map.windowExtX);
    map.windowOrgX = Saturate(std::int64_t{m.x0} - spare / 2);
  }

  const AxisTransform t = ComputeMappingTransform(map, kScreenDpi, kScreenDpi);
  m.clientRect = {RoundToLogical(t.LogicalX(0)), RoundToLogical(t.LogicalY(0)), RoundToLogical(t.LogicalX(w)),
                  RoundToLogical(t.LogicalY(h))};
  m.drawable = true;
  return m;
}

RenderRequest MakeScreenRequest(DrawingSnapshot source, const ScreenMapping& mapping) {
  const double margin = mapping.scale > 0 ? kClipMarginPixels / mapping.scale : 0;
  const DrawingWindow& clip = mapping.clipWindow;
  RenderRequest request =
      MakeRenderRequest(std::move(source), RenderMode::Screen, mapping.scale,
                        {clip.xmin - margin, clip.ymax + margin, clip.xmax + margin, clip.ymin - margin});
  request.clientRect = mapping.clientRect;
  return request;
}

}  // namespace tarvo
