#pragma once
// Removes what the installation of the running program made, after one
// question: the files it wrote that still hold what it wrote (the copy in the
// installation folder, the entries, icons, file types, thumbnailer and
// activation file), then the folders it made that are left empty, and brings
// the desktop's databases up to date. Files it did not make, or that changed
// since, stay, and the closing message names them.
#include "core/platform/InstallerServices.h"
#include "core/platform/Prompts.h"

namespace tarvo {

enum class UninstallOutcome {
  NotInstalled,  // the program's folder holds no record of an installation (or a damaged one); the user was told
  Cancelled,     // the user said no; nothing changed
  Uninstalled,
};

UninstallOutcome RunUninstaller(InstallerServices& services, Prompts& prompts);

// The exit status of tarvo --uninstall.
int UninstallExitCode(UninstallOutcome outcome);

}  // namespace tarvo
