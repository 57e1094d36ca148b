#include "core/document/ByteSource.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarvo {

std::size_t MemoryByteSource::Read(std::uint8_t* dst, std::size_t n) {
  const std::size_t count = std::min<std::size_t>(n, bytes_.size() - pos_);
  if (count > 0) std::copy_n(bytes_.data() + pos_, count, dst);
  pos_ += count;
  return count;
}

FileByteSource::~FileByteSource() { Close(); }

bool FileByteSource::Open(const std::string& path) {
  Close();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return false;
  size_ = size;
  pos_ = 0;
  return true;
}

void FileByteSource::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
  pos_ = 0;
}

std::size_t FileByteSource::Read(std::uint8_t* dst, std::size_t n) {
  if (file_ == nullptr || n == 0) return 0;
  const std::size_t count = std::fread(dst, 1, n, file_);
  pos_ += count;
  return count;
}

std::uint64_t FileByteSource::Remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }

}  // namespace tarvo
