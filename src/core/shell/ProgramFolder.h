#pragma once
// The program folder recorded at the first start after installation.
#include <string>

#include "core/platform/SettingsStore.h"

namespace tarvo {

// The folder part of the running program's path, ending in its separator.
std::string ProgramFolderOf(const std::string& programPath);

// Writes "Setup", "Path" with the folder of programPath.
void RecordProgramFolder(SettingsStore& store, const std::string& programPath);

// "Setup", "Path"; empty when missing.
std::string GetProgramFolder(const SettingsStore& store);

}  // namespace tarvo
