#include "core/document/LineOrderSort.h"

#include <atomic>
#include <cmath>
#include <new>
#include <numeric>
#include <utility>

namespace tarvo {

bool LineOrderSort::Reset(std::int32_t lineCount) {
  Release();
  try {
    order_ = std::make_shared<UninitializedVector<std::int32_t>>(static_cast<std::size_t>(lineCount));
  } catch (const std::bad_alloc&) {
    Release();
    return false;
  }
  std::iota(order_->begin(), order_->end(), 0);
  isFileOrder_ = true;
  return true;
}

const UninitializedVector<std::int32_t>& LineOrderSort::Order() const {
  static const UninitializedVector<std::int32_t> kNone;
  return order_ ? *order_ : kNone;
}

void LineOrderSort::Release() {
  order_.reset();
  UninitializedVector<float>().swap(keys_);
  state_ = kIdle;
  isFileOrder_ = true;
}

int LineOrderSort::Step(int command, bool isLoaded, const LineTable& lines) {
  if (command != -1) state_ = command;
  switch (state_) {
    case kArmed:
      state_ = kWaiting;
      return kWaiting;
    case kWaiting:
      if (!isLoaded) return kWaiting;
      Begin(lines);
      return state_;
    case kSorting:
      return Continue();
    default:
      return state_;
  }
}

void LineOrderSort::Begin(const LineTable& lines) {
  const UninitializedVector<std::int32_t>& order = Order();
  const std::int64_t n = static_cast<std::int64_t>(order.size());
  try {
    keys_.resize(order.size());
  } catch (const std::bad_alloc&) {
    state_ = kIdle;  // no memory for the keys: the lines keep their file order
    return;
  }
  for (std::int64_t k = 0; k < n; ++k) {
    const JwLineRecord line = lines[order[static_cast<std::size_t>(k)]];
    keys_[static_cast<std::size_t>(k)] = std::fabs(line.y1 - line.y2) + std::fabs(line.x1 - line.x2);
  }
  gap_ = 1;
  while (gap_ < n / 3) gap_ = 3 * gap_ + 1;
  i_ = gap_;
  j_ = i_ - gap_;
  state_ = kSorting;
}

bool LineOrderSort::MakeOrderWritable() {
  if (order_.use_count() == 1) {
    // The last pass that held the array may have let it go on another thread:
    // its reads happen before the writes that follow.
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
  }
  try {
    order_ = std::make_shared<UninitializedVector<std::int32_t>>(*order_);
  } catch (const std::bad_alloc&) {
    // No memory for a copy of its own: the sort ends here, and the lines keep
    // the partly sorted order, which the passes already hold.
    UninitializedVector<float>().swap(keys_);
    state_ = kIdle;
    return false;
  }
  return true;
}

int LineOrderSort::Continue() {
  const std::int64_t n = static_cast<std::int64_t>(Order().size());
  // Checked once per step: no pass can take the order in the middle of a step.
  bool writable = false;
  int comparisons = 0;
  while (gap_ >= 1) {
    while (i_ < n) {
      while (j_ >= 0) {
        if (comparisons == kComparisonsPerStep) return kSorting;  // resume at this comparison
        ++comparisons;
        // keys_ is kept in the order of order_, so each comparison reads two
        // neighbouring keys instead of chasing two line numbers.
        const auto a = static_cast<std::size_t>(j_), b = static_cast<std::size_t>(j_ + gap_);
        if (!(keys_[a] < keys_[b])) break;
        if (!writable && !(writable = MakeOrderWritable())) return kIdle;
        std::swap((*order_)[a], (*order_)[b]);
        isFileOrder_ = false;
        std::swap(keys_[a], keys_[b]);
        j_ -= gap_;
      }
      ++i_;
      j_ = i_ - gap_;
    }
    gap_ /= 3;
    i_ = gap_;
    j_ = i_ - gap_;
  }
  UninitializedVector<float>().swap(keys_);
  state_ = kIdle;
  return kIdle;
}

}  // namespace tarvo
