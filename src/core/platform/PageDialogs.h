#pragma once
// The dialogs of pages and favourite page sets, asked for by the core: the
// page wizard, the page rename dialog and the name of a favourite set. Texts
// are UTF-8; each answer is nothing when the user cancels.
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

enum class PageWizardMode { Groups, Layers };

struct PageWizardChoice {
  PageWizardMode mode = PageWizardMode::Groups;
  // Display-only groups stay display only on every page (group mode only).
  bool displayOnlyOnAllPages = true;
  friend bool operator==(const PageWizardChoice&, const PageWizardChoice&) = default;
};

class PageDialogs {
 public:
  virtual ~PageDialogs() = default;
  virtual std::optional<PageWizardChoice> AskPageWizard() = 0;
  // The new name of a page, starting from its current one.
  virtual std::optional<std::string> AskPageName(const std::string& current) = 0;
  // The name to save the pages under: preset first, the registered set
  // names in the list.
  virtual std::optional<std::string> AskFavouriteName(const std::string& preset,
                                                      const std::vector<std::string>& setNames) = 0;
};

}  // namespace tarvo
