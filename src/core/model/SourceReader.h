#pragma once
// Reads a file's fields one after another straight from its source, so that a
// reader holds only what it has taken, however large the file claims or
// turns out to be. A reader may also be held to the most bytes a real file of
// its kind can have: past that the file ends for it, as if cut there. Every
// read first checks the bytes that remain, so that a count or length taken
// from a file can never make a reader run past the end or allocate more than
// the file holds.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/model/ByteSource.h"
#include "core/model/LittleEndian.h"

namespace tarvo {

class SourceReader {
 public:
  explicit SourceReader(ByteSource& source, std::uint64_t most = std::numeric_limits<std::uint64_t>::max())
      : source_(source), left_(most) {}

  std::uint64_t Remaining() const { return std::min(source_.Remaining(), left_); }
  // True when the source holds more than the reader may take.
  bool CutShort() const { return source_.Remaining() > left_; }

  // Copies n bytes to dst; false when fewer remain (dst then holds what came).
  bool ReadBytes(std::uint8_t* dst, std::size_t n) {
    if (n > Remaining()) return false;
    const std::size_t got = source_.Read(dst, n);
    left_ -= got;
    return got == n;
  }

  // A little-endian integer; nothing when fewer bytes than its size remain.
  template <typename T>
  std::optional<T> Read() {
    std::uint8_t bytes[sizeof(T)];
    if (!ReadBytes(bytes, sizeof(T))) return std::nullopt;
    return LoadLE<T>(bytes);
  }

 private:
  ByteSource& source_;
  std::uint64_t left_;
};

}  // namespace tarvo
