#include "core/render/NearbyEntities.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace tarvo {
namespace {

// Above a quarter of the table, sorting what the index found costs about as
// much as visiting everything.
constexpr std::int64_t kLargestShare = 4;

bool IsFiniteBox(const DrawingWindow& w) {
  return std::isfinite(w.xmin) && std::isfinite(w.xmax) && std::isfinite(w.ymin) && std::isfinite(w.ymax) &&
         w.xmin <= w.xmax && w.ymin <= w.ymax;
}

}  // namespace

std::optional<std::vector<std::int32_t>> NearbyEntities(const BoxIndex* index, std::int32_t count,
                                                        const DrawingWindow& window) {
  if (index == nullptr || index->IndexedCount() != count || !IsFiniteBox(window)) return std::nullopt;
  const std::int64_t near = index->CountNear(window);
  if (near * kLargestShare > count) return std::nullopt;
  try {
    std::vector<std::int32_t> found;
    found.reserve(static_cast<std::size_t>(near));
    index->Collect(window, found);
    std::sort(found.begin(), found.end());
    return found;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace tarvo
