#pragma once
// A reading position over bytes held in memory. Every read first checks the
// bytes that remain, so a count or length taken from a file can never make a
// reader run past the end or allocate more than the file holds.
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "core/model/LittleEndian.h"

namespace tarvo {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  // Copies n bytes to dst; false, with the position unchanged, when fewer remain.
  bool ReadBytes(std::uint8_t* dst, std::size_t n) {
    if (n > Remaining()) return false;
    if (n != 0) std::memcpy(dst, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }

  // A little-endian integer; nothing when fewer bytes than its size remain.
  template <typename T>
  std::optional<T> Read() {
    if (sizeof(T) > Remaining()) return std::nullopt;
    const T value = LoadLE<T>(bytes_.data() + pos_);
    pos_ += sizeof(T);
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tarvo
