#pragma once
// The folder interface on the local file system. Listing gives the regular
// files of a folder sorted by name, so that new files join an order in a
// stable way; writes are safe writes; a rename never replaces a file.
#include "core/platform/FileFolder.h"

namespace tarvo {

class LocalFileFolder final : public FileFolder {
 public:
  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override;
  bool MakeFolder(const std::string& folder) override;
  std::unique_ptr<ByteSource> OpenFile(const std::string& path) override;
  bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool DeleteFile(const std::string& path) override;
  bool RenameFile(const std::string& from, const std::string& to) override;
};

// Where the favourite page sets live: the user's data folder of the
// application ("Quorvik TARVO/TARVO" below the XDG data home) followed by
// "SysData/BestPage", the same for the desktop program and the command-line tool.
std::string FavouritePageFolder();

}  // namespace tarvo
