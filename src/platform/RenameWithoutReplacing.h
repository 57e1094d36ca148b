#pragma once
// A rename that never replaces what is already at the new name.
#include <string>

#include "core/platform/FolderNamespace.h"

namespace tarvo {

RenameOutcome RenameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace tarvo
