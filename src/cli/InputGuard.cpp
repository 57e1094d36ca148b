#include "cli/InputGuard.h"

#include <filesystem>

namespace tarvo::cli {

bool IsSameFile(const std::string& in, const std::string& out) {
  std::error_code ec;
  return std::filesystem::exists(out, ec) && std::filesystem::equivalent(in, out, ec);
}

}  // namespace tarvo::cli
