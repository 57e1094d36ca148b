#include "core/model/EntityIndex.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tarvo {
namespace {

bool IsFinite(const EntityBox& box) {
  return std::isfinite(box.xmin) && std::isfinite(box.ymin) && std::isfinite(box.xmax) && std::isfinite(box.ymax);
}

}  // namespace

std::shared_ptr<const EntityIndex> BuildEntityIndex(const LineTable& lines, const ArcTable& arcs,
                                                    const PointTable& points) {
  try {
    auto index = std::make_shared<EntityIndex>();
    index->lines = BoxIndex::Build(lines.size(), [&](std::int32_t i, EntityBox& box) {
      const JwLineRecord l = lines[i];
      box = {std::min<double>(l.x1, l.x2), std::min<double>(l.y1, l.y2), std::max<double>(l.x1, l.x2),
             std::max<double>(l.y1, l.y2)};
      return IsFinite(box);
    });
    // An arc is tested against a window by its circle's square.
    index->arcs = BoxIndex::Build(arcs.size(), [&](std::int32_t i, EntityBox& box) {
      const JwArcRecord a = arcs[i];
      const double r = a.radius;
      box = {a.cx - r, a.cy - r, a.cx + r, a.cy + r};
      return r >= 0 && IsFinite(box);
    });
    index->points = BoxIndex::Build(points.size(), [&](std::int32_t i, EntityBox& box) {
      const JwPointRecord p = points[i];
      box = {p.x, p.y, p.x, p.y};
      return IsFinite(box);
    });
    return index;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace tarvo
