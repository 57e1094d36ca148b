#pragma once
// Opening an input so that nothing can make the program wait: the name is
// opened without blocking (a FIFO or a terminal would otherwise wait for a
// writer), and the open descriptor itself must be a regular file.
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "core/model/ByteSource.h"
#include "core/platform/FileAccess.h"
#include "platform/UniqueFd.h"

namespace tarvo {

struct RegularFile {
  UniqueFd fd;  // open for reading, blocking reads; closed unless problem is None
  std::uint64_t size = 0;
  FileProblem problem = FileProblem::None;
};

RegularFile OpenRegularFile(const std::string& path);

// Reads a regular file opened by OpenRegularFile from its current position.
class DescriptorByteSource final : public ByteSource {
 public:
  // A file that could not be opened gives a source with nothing to read.
  explicit DescriptorByteSource(RegularFile file) : fd_(std::move(file.fd)), size_(file.size) {}
  bool IsOpen() const { return fd_.IsOpen(); }
  std::size_t Read(std::uint8_t* dst, std::size_t n) override;
  std::uint64_t Remaining() const override { return pos_ < size_ ? size_ - pos_ : 0; }
  // Seeks instead of reading what is skipped.
  bool Skip(std::uint64_t n) override;

 private:
  UniqueFd fd_;
  std::uint64_t size_;
  std::uint64_t pos_ = 0;
};

}  // namespace tarvo
