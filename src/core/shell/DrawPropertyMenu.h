#pragma once
// The items of the draw-property drop-down: the titles of the stored draw
// property sets, one command per slot.
#include <string>
#include <vector>

#include "platform/SettingsStore.h"

namespace tarvo {

struct DrawPropertyMenuItem {
  int commandId = 0;  // 32800 + slot
  std::string title;  // UTF-8
  friend bool operator==(const DrawPropertyMenuItem&, const DrawPropertyMenuItem&) = default;
};

// Slots 0-39 in order; a slot with an empty or missing title has no item.
std::vector<DrawPropertyMenuItem> DrawPropertySetItems(const SettingsStore& store);

}  // namespace tarvo
