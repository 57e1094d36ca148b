#include "core/platform/SharedWorkPool.h"

#include <algorithm>
#include <utility>

namespace tarvo {

int SharedWorkPool::Width() const { return std::max(1, pool_.Threads() - 1); }

void SharedWorkPool::Start(std::function<void()> task) { pool_.Post(std::move(task)); }

}  // namespace tarvo
