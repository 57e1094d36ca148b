#include "core/model/ByteSource.h"

#include <algorithm>

namespace tarvo {

bool ByteSource::Skip(std::uint64_t n) {
  std::uint8_t discard[4096];
  while (n > 0) {
    const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(n, sizeof discard));
    if (Read(discard, chunk) != chunk) return false;
    n -= chunk;
  }
  return true;
}

bool MemoryByteSource::Skip(std::uint64_t n) {
  if (n > Remaining()) {
    pos_ = bytes_.size();
    return false;
  }
  pos_ += static_cast<std::size_t>(n);
  return true;
}

std::size_t MemoryByteSource::Read(std::uint8_t* dst, std::size_t n) {
  const std::size_t count = std::min<std::size_t>(n, bytes_.size() - pos_);
  if (count > 0) std::copy_n(bytes_.data() + pos_, count, dst);
  pos_ += count;
  return count;
}

}  // namespace tarvo
