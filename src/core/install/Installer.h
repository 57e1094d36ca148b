#pragma once
// The installation a distribution folder runs in place of the application:
// the dialog, the shortcuts, the copy of the whole folder, the record of what
// it made (for uninstalling) and the start of the installed program.
#include "core/platform/InstallerServices.h"
#include "core/platform/Prompts.h"

namespace tarvo {

// 0 when installed or cancelled; 1 when the copy or the start failed (the
// user has been told why).
int RunInstaller(InstallerServices& services, Prompts& prompts);

}  // namespace tarvo
