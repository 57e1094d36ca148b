#pragma once
// What the installer dialog asks, its starting values and the rules that
// turn a chosen folder into the installation folder and the program's path.
#include <string>

#include "core/platform/InstallerServices.h"

namespace tarvo {

// A folder of the user's own, the place of programs for a user without root.
std::string DefaultInstallFolder(const std::string& homeFolder);

// A folder chosen with the folder button: unless its name, in capitals,
// contains "TVO", the program gets a folder "TARVO" of its own below it.
std::string FolderWithProgramName(const std::string& chosen);

// A path in a folder: the folder, a separator unless it ends in one, the name.
std::string PathInFolder(const std::string& folder, const std::string& name);
// The installed program, "tarvo" in the folder.
std::string InstalledProgramPath(const std::string& folder);
// The installed command-line tool beside it.
std::string InstalledCliPath(const std::string& folder);

}  // namespace tarvo
