#include "core/install/Installer.h"

#include "core/install/DesktopShortcuts.h"
#include "core/install/InstallRecord.h"
#include "core/install/InstallerTexts.h"
#include "core/shell/ProgramFolder.h"
#include "core/shell/StartupMarkers.h"

namespace tarvo {
namespace {

using namespace installertexts;

void Report(Prompts& prompts, const std::string& text) {
  prompts.Show(text, PromptButtons::Ok, PromptIcon::Error, kMessageTitle);
}

// The installed program's first start adds the notes to its completion
// message: they go into the copied completion marker, when there is one.
void LeaveNotes(InstallerServices& services, const std::string& folder, const std::string& notes,
                InstallRecord& record) {
  const std::string marker = PathInFolder(folder, kInstallCompleteMarker);
  if (notes.empty() || !services.ReadFile(marker)) return;
  const std::vector<std::uint8_t> bytes(notes.begin(), notes.end());
  if (services.WriteFile(marker, bytes, false)) record.AddFile(WrittenFileOf(marker, bytes));
}

// The record of what was made, for uninstalling; false when it could not be written.
bool WriteRecord(InstallerServices& services, const std::string& path, const InstallRecord& record) {
  const std::string text = record.Text();
  return services.WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()), false);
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
  std::string notes;
  if (choice->startMenu) shortcuts.CreateStartMenuEntry();
  if (choice->desktop && !shortcuts.CreateDesktopEntry()) notes = kNoDesktopFolder;
  if (choice->sendTo) shortcuts.RegisterDrawingTypes();
  shortcuts.RegisterAutomation();

  const CopyOutcome copied = services.CopyFolder(ProgramFolderOf(services.ProgramPath()), choice->folder);
  if (copied.result != CopyOutcome::Result::Copied) {
    // A half-copied installation must not be started or offered in menus.
    shortcuts.TakeBack();
    Report(prompts, copied.result == CopyOutcome::Result::Interrupted
                        ? std::string(kCopyInterrupted)
                        : std::string(kCopyFailed) + "\n" + copied.failedPath + "\n" + copied.reason);
    return 1;
  }

  InstallRecord record;
  for (const std::string& folder : copied.createdFolders) record.AddFolder(folder);
  for (const WrittenFile& file : copied.files) record.AddFile(file);
  shortcuts.Record(record);
  LeaveNotes(services, choice->folder, notes, record);
  // The installation works without its record; only uninstalling needs it.
  const std::string recordPath = PathInFolder(choice->folder, kInstallRecord);
  if (!WriteRecord(services, recordPath, record)) Report(prompts, kRecordNotWritten + recordPath);

  const std::string program = InstalledProgramPath(choice->folder);
  if (!services.StartDetached(program, choice->folder)) {
    Report(prompts, kStartFailed + program);
    return 1;
  }
  return 0;
}

}  // namespace tarvo
