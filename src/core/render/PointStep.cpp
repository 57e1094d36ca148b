// The points step of the render pass: each point in the window as a filled
// circle of the point diameter, or one pixel when that radius is 0.
#include "core/render/EntityBytes.h"
#include "core/render/LogicalUnits.h"
#include "core/render/NearbyEntities.h"
#include "core/render/RenderPass.h"

namespace tarvo {
namespace {

constexpr std::int32_t kScreenPointRadius = 2;

}  // namespace

void RenderPass::DrawPoints() {
  Surface& surface = surface_;
  const PointTable& points = drawing_.points;
  const DrawingWindow& clipWindow = request_.clipWindow;
  const double scale = request_.scale;
  surface.SetBkMode(BackgroundMode::Opaque);
  const bool sized = request_.mode != RenderMode::Screen || display_.WViewWidthFlag != 0;
  const std::int32_t r = sized ? ToLogical(scale * drawing_.unitsPerMm * display_.TenWidth * 0.5) : kScreenPointRadius;

  const std::shared_ptr<const EntityIndex> entities = drawing_.index.Get();
  const BoxIndex* index = entities ? &entities->points : nullptr;
  VisitNearby(index, points.size(), clipWindow, [&](std::int32_t i) {
    const JwPointRecord point = points[i];
    if (!Shows(point.layer) || !IsUsableCoordinate(point.x) || !IsUsableCoordinate(point.y)) return false;
    if (point.x < clipWindow.xmin || point.x > clipWindow.xmax || point.y < clipWindow.ymin ||
        point.y > clipWindow.ymax) {
      return false;
    }
    const std::int32_t x = ToLogical(point.x * scale), y = ToLogical(point.y * scale);
    const int v = VariantOf(point.layer);
    const int pen = PenIndex(point.pen);
    const Colour colour = request_.colorPair[pen][v];
    if (r == 0) {
      surface.SetPixel(x, y, colour);
      return false;
    }
    surface.SelectPen(request_.pens[pen][v]);
    const BrushSpec previous = surface.SelectBrush(BrushSpec{BrushSpec::Kind::Solid, HatchStyle::Horizontal, colour});
    surface.Ellipse(Saturate(std::int64_t{x} - r), Saturate(std::int64_t{y} - r), Saturate(std::int64_t{x} + r),
                    Saturate(std::int64_t{y} + r));
    surface.SelectBrush(previous);
    return false;
  });
}

}  // namespace tarvo
