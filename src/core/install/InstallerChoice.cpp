#include "core/install/InstallerChoice.h"

#include "core/install/DesktopIdentity.h"

namespace tarvo {

std::string PathInFolder(const std::string& folder, const std::string& name) {
  return folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + name;
}

std::string DefaultInstallFolder(const std::string& homeFolder) { return PathInFolder(homeFolder, ".local/opt/TARVO"); }

std::string FolderWithProgramName(const std::string& chosen) {
  std::string upper = chosen;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (upper.find("TVO") != std::string::npos) return chosen;
  return PathInFolder(chosen, "TARVO");
}

std::string InstalledProgramPath(const std::string& folder) { return PathInFolder(folder, desktop::kProgramName); }

std::string InstalledCliPath(const std::string& folder) { return PathInFolder(folder, desktop::kCliName); }

}  // namespace tarvo
