#include "core/model/ShellDocument.h"

namespace tarvo {

const std::string& ShellDocument::CaptionPath() const {
  return browseDocument_ || pathName_.empty() ? sourcePath_ : pathName_;
}

void ShellDocument::Cleared() { sourcePath_.clear(); }

}  // namespace tarvo
