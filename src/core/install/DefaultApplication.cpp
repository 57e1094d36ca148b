#include "core/install/DefaultApplication.h"

#include "core/install/DesktopIdentity.h"

namespace tarvo::desktop {
namespace {

// The relative paths an id may take: itself, then each dash in turn read as
// a folder separator, from the left.
std::vector<std::string> RelativeForms(std::string_view desktopId) {
  std::vector<std::string> forms{std::string(desktopId)};
  std::string form(desktopId);
  for (std::size_t dash = form.find('-'); dash != std::string::npos; dash = form.find('-', dash + 1)) {
    form[dash] = '/';
    forms.push_back(form);
  }
  return forms;
}

}  // namespace

bool StartsAnotherProgram(std::string_view mimeType, std::string_view desktopId) {
  if (desktopId.empty() || desktopId == kDesktopEntryFile) return false;
  return !mimeType.empty() && mimeType != "application/octet-stream";
}

std::vector<std::string> DesktopEntryCandidates(std::string_view desktopId, std::string_view dataHome,
                                                std::string_view dataDirs, std::string_view home) {
  // A name that could climb out of the applications folders names no entry.
  if (desktopId.empty() || desktopId.find("..") != std::string_view::npos || desktopId.front() == '/') return {};
  std::vector<std::string> folders;
  folders.push_back(dataHome.empty() ? std::string(home) + "/.local/share" : std::string(dataHome));
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  for (std::size_t start = 0; start <= dataDirs.size();) {
    const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
    if (end > start) folders.emplace_back(dataDirs.substr(start, end - start));
    start = end + 1;
  }
  std::vector<std::string> candidates;
  for (const std::string& folder : folders) {
    for (const std::string& form : RelativeForms(desktopId)) candidates.push_back(folder + "/applications/" + form);
  }
  return candidates;
}

}  // namespace tarvo::desktop
