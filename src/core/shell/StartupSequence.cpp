#include "core/shell/StartupSequence.h"

#include <algorithm>

#include "core/shell/ProgramFolder.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/WindowPlacement.h"

namespace tarvo {
namespace {

constexpr StartupResult kFailed{false, kStartupFailedExitCode};

// The files of the command line: every one that can be opened opens, a
// folder is shown in the tree; the rest are listed in one message once the
// main window stands, which stays open (with the empty browse window when
// nothing opened).
struct NamedFiles {
  std::vector<FileNotOpened> notOpened;
  std::optional<std::string> folder;
  bool anyOpened = false;
};

NamedFiles OpenNamedFiles(const std::vector<std::string>& paths, StartupHost& host) {
  NamedFiles files;
  for (const std::string& path : paths) {
    if (host.IsFolder(path)) {
      files.folder = path;
    } else if (auto reason = host.OpenDocumentFile(path)) {
      files.notOpened.push_back({path, std::move(*reason)});
    } else {
      files.anyOpened = true;
    }
  }
  return files;
}

// The copy the distribution folder installed for this user (the folder its
// first start recorded), with the same arguments; false when there is none
// to start, or this program is that copy.
bool StartInstalledCopy(const std::vector<std::string>& arguments, const StartupServices& services) {
  const std::string installed = GetProgramFolder(*services.settings);
  const std::string program = services.host->ProgramPath();
  const std::string own = ProgramFolderOf(program);
  if (installed.empty() || installed == own) return false;
  return services.host->StartProgram(installed + program.substr(own.size()), arguments);
}

}  // namespace

std::string FilesNotOpenedMessage(const std::vector<FileNotOpened>& files) {
  std::string text = shelltexts::kFilesNotOpened;
  text += '\n';
  for (const FileNotOpened& file : files) {
    text += '\n' + file.path + '\n';
    // The reason's lines stand indented under the path.
    std::size_t start = 0;
    while (start <= file.reason.size()) {
      const std::size_t end = std::min(file.reason.find('\n', start), file.reason.size());
      if (end > start) text += "    " + file.reason.substr(start, end - start) + '\n';
      start = end + 1;
    }
  }
  return text;
}

StartupResult RunStartup(const std::vector<std::string>& arguments, bool shiftDown, ApplicationState& state,
                         const StartupServices& services) {
  StartupHost& host = *services.host;
  const CommandLineRequest request = ParseCommandLine(arguments);
  // Asking how to call the program or its version touches no marker: it must
  // not start the installer from a distribution folder.
  if (const std::optional<std::string> text = PrintOnlyText(request)) {
    host.PrintToStandardOutput(*text);
    return {false, 0};
  }
  if (request.kind == CommandLineRequest::Kind::Uninstall) {
    if (IsDistributionFolder(*services.markers) && StartInstalledCopy(arguments, services)) return {false, 0};
    return {false, host.RunUninstaller()};
  }
  const FoundMarker marker = ConsumeStartupMarker(*services.markers);
  if (marker.kind == StartupMarker::RunInstaller) return {false, host.RunInstaller()};
  if (marker.kind == StartupMarker::DistributionFolder && StartInstalledCopy(arguments, services)) return {false, 0};
  if (marker.kind == StartupMarker::FirstRunAfterInstall) {
    const std::string text = marker.notes.empty() ? std::string(shelltexts::kInstallComplete)
                                                  : shelltexts::kInstallComplete + std::string("\n\n") + marker.notes;
    services.prompts->Show(text, PromptButtons::Ok, PromptIcon::Information, shelltexts::kApplicationTitle);
    state.firstRunAfterInstall = true;
  }

  if (request.kind == CommandLineRequest::Kind::UsageError) {
    host.ReportUsage(UsageMessage(request));
    return {false, kUsageExitCode};
  }
  if (state.firstRunAfterInstall) RecordProgramFolder(*services.settings, host.ProgramPath());
  host.LoadRecentFiles();

  // The frame and the documents ask these while they are made.
  state.runEmbedded = request.RunsEmbedded();
  state.runAutomated = request.RunsAutomated();
  const bool ordinaryStart = !state.runEmbedded && !state.runAutomated;
  const bool restore = ShouldRestoreWindowState(!ordinaryStart, shiftDown, state.firstRunAfterInstall);
  if (!host.CreateMainFrame(request.AllowsSplash(), restore)) return kFailed;

  NamedFiles named;
  switch (request.kind) {
    case CommandLineRequest::Kind::OpenFile:
      named = OpenNamedFiles(request.paths, host);
      if (!named.anyOpened && !host.OpenNewBrowseWindow()) return kFailed;
      break;
    case CommandLineRequest::Kind::Embedding:
      if (!host.OpenEmbeddedContainer(request.paths.front())) return kFailed;
      break;
    case CommandLineRequest::Kind::Automation:
      break;
    default:
      if (!host.OpenNewBrowseWindow()) return kFailed;
      break;
  }
  if (ordinaryStart) host.ShowMainFrame();
  if (named.folder) host.SelectFolder(*named.folder);
  if (!named.notOpened.empty()) {
    services.prompts->Show(FilesNotOpenedMessage(named.notOpened), PromptButtons::Ok, PromptIcon::Warning);
  }
  return {true, 0};
}

}  // namespace tarvo
