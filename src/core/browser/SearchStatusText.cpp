#include "core/browser/SearchStatusText.h"

#include "core/browser/BrowserTexts.h"

namespace tarvo {

std::string SearchStatusText(std::size_t found, bool searching) {
  std::string text = searching ? std::string(browsertexts::kSearching) + " " : std::string();
  return text + std::to_string(found) + " " + browsertexts::kFoundCount;
}

}  // namespace tarvo
