#pragma once
// Where a reader takes its bytes from: a plain file (opened through the
// platform's file access), or a stream already in memory (the "Contents"
// stream of a container). Both know how many bytes are left, so lengths from
// a file can be checked before anything is allocated.
#include <cstdint>
#include <span>

namespace tarvo {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to n bytes into dst; returns how many arrived.
  virtual std::size_t Read(std::uint8_t* dst, std::size_t n) = 0;
  // Bytes left from the current position to the end.
  virtual std::uint64_t Remaining() const = 0;
  // Moves past n bytes without handing them out; false when fewer were left.
  // Sources that can seek do so instead of reading.
  virtual bool Skip(std::uint64_t n);
};

class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Read(std::uint8_t* dst, std::size_t n) override;
  std::uint64_t Remaining() const override { return bytes_.size() - pos_; }
  bool Skip(std::uint64_t n) override;

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tarvo
