#pragma once
// What a failed system call's errno means for a file being read or written.
#include <string>

#include "core/platform/FileAccess.h"

namespace tarvo {

FileProblem FileProblemOf(int errorNumber);
// The problem with the system's description of the error as its detail.
WriteResult WriteFailure(int errorNumber);

}  // namespace tarvo
