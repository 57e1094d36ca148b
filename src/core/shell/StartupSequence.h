#pragma once
// The application's start-up, in order: --help and --version (which only
// print), --uninstall (which touches no marker), the installation markers,
// the rest of the command line, the program folder, the main frame and what
// the command line asks for. A start from a distribution folder that has
// installed this user's copy starts that copy instead. The desktop carries
// out each step through StartupHost.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/shell/ApplicationState.h"
#include "core/shell/CommandLine.h"
#include "core/shell/StartupMarkers.h"

namespace tarvo {

class StartupHost {
 public:
  virtual ~StartupHost() = default;
  // The installer runs instead of the application; its result is the exit code.
  virtual int RunInstaller() = 0;
  // So does the uninstaller, for --uninstall.
  virtual int RunUninstaller() = 0;
  // Starts program with the arguments in the current folder without waiting
  // for it; false when it could not start.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  virtual void ReportUsage(const std::string& message) = 0;
  // --help and --version: the text goes to standard output, no window opens.
  virtual void PrintToStandardOutput(const std::string& text) = 0;
  virtual void LoadRecentFiles() = 0;
  virtual bool CreateMainFrame(bool allowSplash, bool restoreWindowState) = 0;
  virtual bool OpenNewBrowseWindow() = 0;
  // Opens a file named on the command line as an ordinary document, saying
  // nothing when it fails: nothing when it opened, else why not (UTF-8,
  // without the path).
  virtual std::optional<std::string> OpenDocumentFile(const std::string& path) = 0;
  // A folder named on the command line is shown in the folder tree.
  virtual bool IsFolder(const std::string& path) const = 0;
  virtual void SelectFolder(const std::string& path) = 0;
  virtual bool OpenEmbeddedContainer(const std::string& path) = 0;
  virtual void ShowMainFrame() = 0;
  // The running program's path, for the program folder.
  virtual std::string ProgramPath() const = 0;
};

struct StartupServices {
  MarkerFiles* markers = nullptr;
  SettingsStore* settings = nullptr;
  Prompts* prompts = nullptr;
  StartupHost* host = nullptr;
};

struct StartupResult {
  bool run = false;  // false: the program ends with exitCode
  int exitCode = 0;
};

inline constexpr int kUsageExitCode = 2;
inline constexpr int kStartupFailedExitCode = 1;

// A file of the command line that did not open, and why.
struct FileNotOpened {
  std::string path;
  std::string reason;  // UTF-8; may hold several lines
};

// The one message that lists the files of the command line that did not open.
std::string FilesNotOpenedMessage(const std::vector<FileNotOpened>& files);

StartupResult RunStartup(const std::vector<std::string>& arguments, bool shiftDown, ApplicationState& state,
                         const StartupServices& services);

}  // namespace tarvo
