#pragma once
// What the shared thumbnail cache needs of the file system: a file's stamp,
// the bytes of a cached picture, and a private write of one.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

// What tells one state of a file from another.
struct FileStamp {
  std::int64_t modified = 0;  // seconds since 1970
  std::uint64_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

class ThumbnailFiles {
 public:
  virtual ~ThumbnailFiles() = default;
  // The stamp of the regular file at path; nothing when there is none.
  virtual std::optional<FileStamp> StampOf(const std::string& path) = 0;
  // The bytes of the regular file at path; nothing when it cannot be read.
  virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& path) = 0;
  // Writes path anew for the user alone: missing folders made with mode
  // 0700, the file with 0600, the bytes in a temporary file renamed into
  // place, so that a reader never sees half a picture. False on failure.
  virtual bool WritePrivate(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace tarvo
