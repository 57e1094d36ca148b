#include "core/install/InstallerChoice.h"

#include "core/install/DesktopIdentity.h"

namespace tarvo {
namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + name;
}

}  // namespace

std::string DefaultInstallFolder(const std::string& homeFolder) { return InFolder(homeFolder, ".local/opt/TARVO"); }

std::string FolderWithProgramName(const std::string& chosen) {
  std::string upper = chosen;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (upper.find("TVO") != std::string::npos) return chosen;
  return InFolder(chosen, "TARVO");
}

std::string InstalledProgramPath(const std::string& folder) { return InFolder(folder, desktop::kProgramName); }

std::string InstalledCliPath(const std::string& folder) { return InFolder(folder, desktop::kCliName); }

}  // namespace tarvo
