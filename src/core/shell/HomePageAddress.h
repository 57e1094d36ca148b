#pragma once
// The home-page address comes from the settings; only a web address is
// handed to the browser, never a local file or another program's scheme.
#include <optional>
#include <string>

#include "core/platform/SettingsStore.h"

namespace tarvo {

// The stored address (or the built-in one when none is stored) when it is an
// http or https address; nothing otherwise.
std::optional<std::string> HomePageAddress(const SettingsStore& store);

}  // namespace tarvo
