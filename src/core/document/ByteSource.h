#pragma once
// Where a reader takes its bytes from: a plain file, or a stream already in
// memory (the "Contents" stream of a container). Both know how many bytes are
// left, so lengths from a file can be checked before anything is allocated.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace tarvo {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to n bytes into dst; returns how many arrived.
  virtual std::size_t Read(std::uint8_t* dst, std::size_t n) = 0;
  // Bytes left from the current position to the end.
  virtual std::uint64_t Remaining() const = 0;
};

class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Read(std::uint8_t* dst, std::size_t n) override;
  std::uint64_t Remaining() const override { return bytes_.size() - pos_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

class FileByteSource final : public ByteSource {
 public:
  FileByteSource() = default;
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  // Opens path for reading; false when it cannot be opened (or is a folder).
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  std::size_t Read(std::uint8_t* dst, std::size_t n) override;
  std::uint64_t Remaining() const override;

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;
  std::uint64_t pos_ = 0;
};

}  // namespace tarvo
