#pragma once
// The desktop's side of the start-up sequence: the installer and the
// uninstaller, starting another copy, the messages of a bad command line,
// the main frame with its splash window, and the windows the command line
// asks for.
#include "core/shell/StartupSequence.h"

namespace tarvo {

class CTARVOApp;
class StartupSplash;

class ApplicationStartup final : public StartupHost {
 public:
  ApplicationStartup(CTARVOApp& app, StartupSplash& splash) : app_(app), splash_(splash) {}

  int RunInstaller() override;
  int RunUninstaller() override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  void ReportUsage(const std::string& message) override;
  void PrintToStandardOutput(const std::string& text) override;
  void LoadRecentFiles() override;
  bool CreateMainFrame(bool allowSplash, bool restoreWindowState) override;
  bool OpenNewBrowseWindow() override;
  std::optional<std::string> OpenDocumentFile(const std::string& path) override;
  bool IsFolder(const std::string& path) const override;
  void SelectFolder(const std::string& path) override;
  bool OpenEmbeddedContainer(const std::string& path) override;
  void ShowMainFrame() override;
  std::string ProgramPath() const override;

 private:
  CTARVOApp& app_;
  StartupSplash& splash_;
};

}  // namespace tarvo
