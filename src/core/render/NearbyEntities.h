#pragma once
// Which entities of a table a pass of a window visits: those the drawing's
// index finds near the window, in ascending number, when that is a small part
// of the table; otherwise the pass visits every entity as it would without an
// index (the index would then only add the cost of sorting what it found).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/BoxIndex.h"
#include "core/model/DrawingWindow.h"

namespace tarvo {

// The entities near window in ascending number; nothing when the pass is to
// visit all count entities instead: no index (null), an index of another
// table, a window that is not a finite box, most of the table near the window,
// or no memory for the list.
std::optional<std::vector<std::int32_t>> NearbyEntities(const BoxIndex* index, std::int32_t count,
                                                        const DrawingWindow& window);

// Calls visit(i) for the entities near window in ascending number (for all
// count of them when the index does not pay) until one returns true, which it
// then returns.
template <typename Visit>
bool VisitNearby(const BoxIndex* index, std::int32_t count, const DrawingWindow& window, Visit visit) {
  if (const auto near = NearbyEntities(index, count, window)) return std::any_of(near->begin(), near->end(), visit);
  for (std::int32_t i = 0; i < count; ++i) {
    if (visit(i)) return true;
  }
  return false;
}

}  // namespace tarvo
