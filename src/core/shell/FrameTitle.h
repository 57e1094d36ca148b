#pragma once
// The main window's caption: the application's title followed by the active
// drawing window's, "TARVO 図面ビューア - plan.jwc"; while that window is
// maximised its own caption is gone, and the title shows it in brackets,
// "TARVO 図面ビューア - [plan.jwc]".
#include <string>

namespace tarvo {

// activeWindowTitle: empty when no window is active (or it has no title).
std::string FrameTitle(const std::string& applicationTitle, const std::string& activeWindowTitle, bool maximised);

}  // namespace tarvo
