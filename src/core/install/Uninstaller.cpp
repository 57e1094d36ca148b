#include "core/install/Uninstaller.h"

#include <algorithm>

#include "core/install/InstallRecord.h"
#include "core/install/InstallerTexts.h"
#include "core/shell/ProgramFolder.h"
#include "core/shell/StartupMarkers.h"

namespace tarvo {
namespace {

using namespace installertexts;

// The closing message names at most this many of the things it kept.
constexpr std::size_t kKeptListed = 20;

bool IsBelow(const std::string& path, const std::string& folder) { return path.rfind(folder + "/", 0) == 0; }

void Tell(Prompts& prompts, const std::string& text, PromptIcon icon) {
  prompts.Show(text, PromptButtons::Ok, icon, kUninstallTitle);
}

// The kept folders said only where nothing kept below them explains them.
std::vector<std::string> KeptToName(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
  std::vector<std::string> named = files;
  for (const std::string& folder : folders) {
    const auto below = [&](const std::string& other) { return IsBelow(other, folder); };
    if (std::none_of(files.begin(), files.end(), below) && std::none_of(folders.begin(), folders.end(), below)) {
      named.push_back(folder + "/");
    }
  }
  return named;
}

std::string ClosingMessage(const std::vector<std::string>& kept) {
  std::string text = kUninstalled;
  if (kept.empty()) return text;
  text += std::string("\n\n") + kUninstallKept;
  for (std::size_t i = 0; i < std::min(kept.size(), kKeptListed); ++i) text += "\n" + kept[i];
  if (kept.size() > kKeptListed) text += "\n…ほか " + std::to_string(kept.size() - kKeptListed) + " 件";
  return text;
}

}  // namespace

UninstallOutcome RunUninstaller(InstallerServices& services, Prompts& prompts) {
  std::string folder = ProgramFolderOf(services.ProgramPath());
  const std::string recordPath = folder + kInstallRecord;
  if (folder.size() > 1) folder.pop_back();  // without its separator, as the record names folders
  const std::optional<std::vector<std::uint8_t>> bytes = services.ReadFile(recordPath);
  if (!bytes) {
    Tell(prompts, kNotInstalled + folder + "\n\n" + kNotInstalledHint, PromptIcon::Warning);
    return UninstallOutcome::NotInstalled;
  }
  const std::optional<InstallRecord> record = InstallRecord::Parse(std::string(bytes->begin(), bytes->end()));
  if (!record) {
    Tell(prompts, kRecordDamaged + recordPath, PromptIcon::Error);
    return UninstallOutcome::NotInstalled;
  }
  if (prompts.Show(kUninstallQuestion + folder, PromptButtons::YesNo, PromptIcon::Question, kUninstallTitle) !=
      PromptAnswer::Yes) {
    return UninstallOutcome::Cancelled;
  }

  const std::string dataHome = services.DataHome();
  bool typesChanged = false, entriesChanged = false;
  std::vector<std::string> keptFiles, keptFolders;
  for (const WrittenFile& file : record->Files()) {
    const std::optional<std::vector<std::uint8_t>> now = services.ReadFile(file.path);
    if (!now) continue;  // gone already
    if (WrittenFileOf(file.path, *now) != file) {
      keptFiles.push_back(file.path);
      continue;
    }
    services.RemoveFile(file.path);
    typesChanged = typesChanged || IsBelow(file.path, dataHome + "/mime");
    entriesChanged = entriesChanged || IsBelow(file.path, dataHome + "/applications");
  }
  services.RemoveFile(recordPath);
  if (typesChanged) services.RunDatabaseTool("update-mime-database", dataHome + "/mime");
  if (entriesChanged) services.RunDatabaseTool("update-desktop-database", dataHome + "/applications");
  // The deepest first: a folder is empty only once the ones below it have gone.
  const std::vector<std::string>& folders = record->Folders();
  for (auto made = folders.rbegin(); made != folders.rend(); ++made) {
    if (!services.RemoveEmptyFolder(*made)) keptFolders.push_back(*made);
  }
  Tell(prompts, ClosingMessage(KeptToName(keptFiles, keptFolders)), PromptIcon::Information);
  return UninstallOutcome::Uninstalled;
}

int UninstallExitCode(UninstallOutcome outcome) { return outcome == UninstallOutcome::NotInstalled ? 1 : 0; }

}  // namespace tarvo
