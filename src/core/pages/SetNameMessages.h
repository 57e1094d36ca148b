#pragma once
// Why a set name cannot be the name of a set's file, as the user is told.
#include "core/shell/FileNameCheck.h"

namespace tarvo {

// The message for a problem; empty for FileNameProblem::None.
const char* SetNameMessage(FileNameProblem problem);

}  // namespace tarvo
