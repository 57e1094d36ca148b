#include "core/shell/ProgramFolder.h"

#include "core/shell/SettingsLayout.h"

namespace tarvo {

std::string ProgramFolderOf(const std::string& programPath) {
  const std::size_t separator = programPath.find_last_of('/');
  return separator == std::string::npos ? std::string() : programPath.substr(0, separator + 1);
}

void RecordProgramFolder(SettingsStore& store, const std::string& programPath) {
  store.WriteString(settings::kSetupSection, settings::kProgramPath, ProgramFolderOf(programPath));
}

std::string GetProgramFolder(const SettingsStore& store) {
  return store.ReadString(settings::kSetupSection, settings::kProgramPath).value_or(std::string());
}

}  // namespace tarvo
