#include "core/shell/FrameTitle.h"

namespace tarvo {

std::string FrameTitle(const std::string& applicationTitle, const std::string& activeWindowTitle, bool maximised) {
  if (activeWindowTitle.empty()) return applicationTitle;
  if (maximised) return applicationTitle + " - [" + activeWindowTitle + "]";
  return applicationTitle + " - " + activeWindowTitle;
}

}  // namespace tarvo
