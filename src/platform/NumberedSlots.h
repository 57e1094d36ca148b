#pragma once
// Values numbered from 1 in the order they come, the number of a value taken
// out going to the next value that comes: how a device context numbers the
// fonts made on it, so that two surfaces seeing the same calls agree on them.
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvo {

template <typename T>
class NumberedSlots {
 public:
  std::int32_t Add(T value) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i]) {
        slots_[i] = std::move(value);
        return static_cast<std::int32_t>(i) + 1;
      }
    }
    slots_.push_back(std::move(value));
    return static_cast<std::int32_t>(slots_.size());
  }
  // The value numbered n, or nothing.
  T* Find(std::int32_t n) {
    if (n <= 0 || static_cast<std::size_t>(n) > slots_.size() || !slots_[n - 1]) return nullptr;
    return &*slots_[n - 1];
  }
  const T* Find(std::int32_t n) const { return const_cast<NumberedSlots*>(this)->Find(n); }
  void Remove(std::int32_t n) {
    if (Find(n) != nullptr) slots_[n - 1].reset();
  }

 private:
  std::vector<std::optional<T>> slots_;
};

}  // namespace tarvo
