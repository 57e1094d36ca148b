#include "shell/DrawPropertyMenu.h"

#include "shell/SettingsLayout.h"
#include "shell/ShellCommandIds.h"

namespace tarvo {

std::vector<DrawPropertyMenuItem> DrawPropertySetItems(const SettingsStore& store) {
  std::vector<DrawPropertyMenuItem> items;
  for (int slot = 0; slot < commands::kDrawPropertySetCount; ++slot) {
    const std::string section = settings::kPropertySetSectionPrefix + std::to_string(slot);
    const auto title = store.ReadString(section, settings::kPropertySetTitle);
    if (title && !title->empty()) items.push_back({commands::kDrawPropertySetFirst + slot, *title});
  }
  return items;
}

}  // namespace tarvo
