#pragma once
// How a command tells the outcome of writing one of its output files.
#include <string>

#include "core/platform/FileAccess.h"

namespace tarvo::cli {

// 0 when written; otherwise prints on standard error that what (for example
// "the picture") was not written to path and why, and returns the exit
// status: 2 when the target is an input (a wrong argument), else 1.
int ReportWrite(const std::string& path, const char* what, const WriteResult& result);

}  // namespace tarvo::cli
