#pragma once
// The edit hand-off's desktop: its files in the system's temporary folder
// (QDir::tempPath, which follows TMPDIR), created through the program's one
// write path, and the programs the desktop associates with file types.
#include "core/platform/ShellServices.h"

namespace tarvo {

class DesktopShellServices final : public ShellServices {
 public:
  CreatedFile CreateTemporaryFile(std::string_view prefix, std::string_view suffix,
                                  std::span<const std::uint8_t> bytes) override;
  AssociatedOpen OpenWithAssociatedProgram(const std::string& path) override;
  bool DeleteFile(const std::string& path) override;
};

}  // namespace tarvo
