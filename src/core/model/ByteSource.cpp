#include "core/model/ByteSource.h"

#include <algorithm>

namespace tarvo {

std::size_t MemoryByteSource::Read(std::uint8_t* dst, std::size_t n) {
  const std::size_t count = std::min<std::size_t>(n, bytes_.size() - pos_);
  if (count > 0) std::copy_n(bytes_.data() + pos_, count, dst);
  pos_ += count;
  return count;
}

}  // namespace tarvo
