#pragma once
// The files of folders, as the ordered file folder and the favourite page
// sets need them. Paths and names are UTF-8 as the file system has them;
// converting names to and from Shift-JIS is the caller's business.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/model/ByteSource.h"

namespace tarvo {

class FileFolder {
 public:
  virtual ~FileFolder() = default;
  // The names of the regular files directly in folder (hidden ones too), in
  // the order the folder gives them; nothing when folder is no folder.
  virtual std::optional<std::vector<std::string>> ListFiles(const std::string& folder) = 0;
  // Makes folder and the folders above it; true when it exists afterwards.
  virtual bool MakeFolder(const std::string& folder) = 0;
  // The regular file at path to read as a stream, so that a reader takes no
  // more of it than it needs; null when it cannot be read.
  virtual std::unique_ptr<ByteSource> OpenFile(const std::string& path) = 0;
  // Replaces the file so that a failure leaves the old one whole.
  virtual bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  virtual bool DeleteFile(const std::string& path) = 0;
  // Never replaces an existing file: false when to exists.
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
};

}  // namespace tarvo
