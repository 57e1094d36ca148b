#pragma once
// Outputs never replace their command's input.
#include <string>

namespace tarvo::cli {

// True when out names the file in already is (so writing would replace it),
// also through a link or another spelling of the same path.
bool IsSameFile(const std::string& in, const std::string& out);

}  // namespace tarvo::cli
