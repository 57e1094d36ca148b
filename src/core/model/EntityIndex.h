#pragma once
// The boxes of a drawing's lines, arcs and points, indexed once when the
// drawing is read, so that a pass of a window visits only what lies near it.
// Texts are not indexed: their boxes depend on the pass's fonts.
#include <memory>

#include "core/model/BoxIndex.h"
#include "core/model/JwRecords.h"

namespace tarvo {

struct EntityIndex {
  BoxIndex lines, arcs, points;
};

// The index of the tables; null without memory for it (passes then visit
// every entity, as they would without one).
std::shared_ptr<const EntityIndex> BuildEntityIndex(const LineTable& lines, const ArcTable& arcs,
                                                    const PointTable& points);

}  // namespace tarvo
