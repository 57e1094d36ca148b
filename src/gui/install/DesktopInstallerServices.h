#pragma once
// The installer's services on a freedesktop desktop: the dialog, the XDG
// folders, files written through a temporary file, the database tools and
// gio when installed, the program's icons drawn as PNG files, the copy with a
// progress dialog and the detached start of the installed program.
#include "core/platform/InstallerServices.h"
#include "gui/install/CInstallerDialog.h"

namespace tarvo {

class DesktopInstallerServices final : public InstallerServices {
 public:
  explicit DesktopInstallerServices(FolderPicker picker = PickFolderWithFileDialog);

  std::optional<InstallerChoice> AskChoice(const InstallerChoice& initial) override;
  std::string HomeFolder() const override;
  std::string DataHome() const override;
  std::optional<std::string> DesktopFolder() const override;
  std::string ProgramPath() const override;
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) override;
  bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, bool executable) override;
  void RemoveFile(const std::string& path) override;
  bool RemoveEmptyFolder(const std::string& path) override;
  void MarkTrusted(const std::string& path) override;
  void RunDatabaseTool(const std::string& tool, const std::string& folder) override;
  std::vector<std::uint8_t> ProgramIconPng(int index, int size) override;
  std::vector<std::uint8_t> DocumentIconPng(desktop::DocumentIcon icon, int size) override;
  CopyOutcome CopyFolder(const std::string& source, const std::string& destination) override;
  bool StartDetached(const std::string& program, const std::string& workingFolder) override;

 private:
  FolderPicker picker_;
};

}  // namespace tarvo
