#include "core/install/Installer.h"

#include "core/install/DesktopShortcuts.h"
#include "core/install/InstallerTexts.h"
#include "core/shell/ProgramFolder.h"

namespace tarvo {
namespace {

using namespace installertexts;

void Report(Prompts& prompts, const std::string& text) {
  prompts.Show(text, PromptButtons::Ok, PromptIcon::Error, kMessageTitle);
}

}  // namespace

int RunInstaller(InstallerServices& services, Prompts& prompts) {
  InstallerChoice initial;
  initial.folder = DefaultInstallFolder(services.HomeFolder());
  const std::optional<InstallerChoice> choice = services.AskChoice(initial);
  if (!choice) {
    Report(prompts, kCancelled);
    return 0;
  }

  // The shortcuts point at the program's place after the copy.
  DesktopShortcuts shortcuts(services, *choice);
  if (choice->startMenu) shortcuts.CreateStartMenuEntry();
  if (choice->desktop) shortcuts.CreateDesktopEntry();
  if (choice->sendTo) shortcuts.RegisterDrawingTypes();

  const CopyOutcome copied = services.CopyFolder(ProgramFolderOf(services.ProgramPath()), choice->folder);
  if (copied.result != CopyOutcome::Result::Copied) {
    // A half-copied installation must not be started or offered in menus.
    shortcuts.TakeBack();
    Report(prompts, copied.result == CopyOutcome::Result::Interrupted
                        ? std::string(kCopyInterrupted)
                        : std::string(kCopyFailed) + "\n" + copied.failedPath + "\n" + copied.reason);
    return 1;
  }

  const std::string program = InstalledProgramPath(choice->folder);
  if (!services.StartDetached(program, choice->folder)) {
    Report(prompts, kStartFailed + program);
    return 1;
  }
  return 0;
}

}  // namespace tarvo
