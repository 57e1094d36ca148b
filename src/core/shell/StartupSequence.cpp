#include "core/shell/StartupSequence.h"

#include "core/shell/ProgramFolder.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/WindowPlacement.h"

namespace tarvo {
namespace {

constexpr StartupResult kFailed{false, kStartupFailedExitCode};

bool ProcessShellCommand(const CommandLineRequest& request, StartupHost& host) {
  switch (request.kind) {
    case CommandLineRequest::Kind::OpenFile: {
      // Every file is tried (each failure says why); the start goes on when
      // at least one of them opened.
      bool any = false;
      for (const std::string& path : request.paths) any = host.OpenDocumentFile(path) || any;
      return any;
    }
    case CommandLineRequest::Kind::Embedding:
      return host.OpenEmbeddedContainer(request.paths.front());
    case CommandLineRequest::Kind::Automation:
      return true;
    default:
      return host.OpenNewBrowseWindow();
  }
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

  if (!ProcessShellCommand(request, host)) return kFailed;
  if (ordinaryStart) host.ShowMainFrame();
  return {true, 0};
}

}  // namespace tarvo
