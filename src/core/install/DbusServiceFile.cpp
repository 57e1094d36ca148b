#include "core/install/DbusServiceFile.h"

#include <algorithm>

#include "core/install/DesktopIdentity.h"

namespace tarvo::desktop {
namespace {

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
         c == '_' || c == '-' || c == '+';
}

}  // namespace

std::string ServiceExecWord(const std::string& word) {
  if (!word.empty() && std::all_of(word.begin(), word.end(), IsPlain)) return word;
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string DbusServiceText(const std::string& programPath) {
  return std::string("[D-BUS Service]\n") + "Name=" + kApplicationId + "\n" + "Exec=" + ServiceExecWord(programPath) +
         " --automation\n";
}

}  // namespace tarvo::desktop
