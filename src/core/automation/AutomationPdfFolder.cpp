#include "core/automation/AutomationPdfFolder.h"

#include "core/shell/SettingsLayout.h"

namespace tarvo {

std::string AutomationPdfFolder(const SettingsStore& settings, const std::string& documentsFolder) {
  const std::optional<std::string> folder = settings.ReadString(settings::kAutomationSection, settings::kPdfFolder);
  return folder && !folder->empty() ? *folder : documentsFolder;
}

}  // namespace tarvo
