#pragma once
// What an installation made, kept as a text file in the installation folder
// so that uninstalling removes that and nothing else: the folders it created
// (each after its parent) and the files it wrote, with their size and digest
// as written.
//
//   TARVO installation
//   folder /home/u/.local/opt/TARVO
//   file 1606512 5f0e3c1a9b2d4e77 /home/u/.local/opt/TARVO/tarvo
//
// A backslash or a line break in a path is written as "\\" or "\n".
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/InstallerServices.h"

namespace tarvo {

// The size and digest of the bytes written at path.
WrittenFile WrittenFileOf(const std::string& path, std::span<const std::uint8_t> bytes);

class InstallRecord {
 public:
  // A later write of the same path replaces what the earlier one recorded.
  void AddFile(const WrittenFile& file);
  void AddFolder(const std::string& path);

  const std::vector<WrittenFile>& Files() const { return files_; }
  const std::vector<std::string>& Folders() const { return folders_; }

  std::string Text() const;
  // Nothing when the text is not a record, or names a path that is not
  // absolute or has "." or ".." in it.
  static std::optional<InstallRecord> Parse(std::string_view text);

 private:
  std::vector<WrittenFile> files_;
  std::vector<std::string> folders_;
};

}  // namespace tarvo
