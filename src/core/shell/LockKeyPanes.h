#pragma once
// The four lock-key panes at the right end of the status bar: kana, caps,
// num and scroll lock, each showing its text ("ｶﾅ", "CAP", "NUM", "SCRL")
// while its key is locked and blank otherwise.
#include <array>
#include <optional>
#include <string>

#include "core/platform/KeyboardLocks.h"

namespace tarvo {

// The panes' texts in the bar's order; all blank when the state is unknown.
std::array<std::string, 4> LockKeyPaneTexts(const std::optional<LockKeys>& keys);

}  // namespace tarvo
