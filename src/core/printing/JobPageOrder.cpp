#include "core/printing/JobPageOrder.h"

#include <algorithm>

namespace tarvo {

JobPageOrder::JobPageOrder(int first, int last, int copies, bool collate)
    : first_(first), pages_(std::max(0, last - first + 1)), copies_(std::max(1, copies)), collate_(collate) {}

int JobPageOrder::PageAt(long long index) const {
  const long long offset = collate_ ? index % pages_ : index / copies_;
  return first_ + static_cast<int>(offset);
}

}  // namespace tarvo
