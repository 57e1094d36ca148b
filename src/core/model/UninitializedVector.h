#pragma once
// A vector whose resize leaves new elements uninitialised: for buffers that
// are filled right away (file reads, the line order), where zeroing tens of
// megabytes first would cost as much as the read itself.
#include <memory>
#include <utility>
#include <vector>

namespace tarvo {

template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
 public:
  template <typename U>
  struct rebind {
    using other = DefaultInitAllocator<U>;
  };
  DefaultInitAllocator() = default;
  template <typename U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <typename T>
using UninitializedVector = std::vector<T, DefaultInitAllocator<T>>;

using ByteBuffer = UninitializedVector<std::uint8_t>;

}  // namespace tarvo
