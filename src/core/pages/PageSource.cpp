#include "core/pages/PageSource.h"

#include "core/pages/PageWizard.h"

namespace tarvo {

bool UsePageSource(CJwDoc& doc, const PageSourceChoice& choice, FavouritePageStore& store, Prompts& prompts) {
  if (!choice.setFile.empty() && !store.LoadSetFile(doc, choice.setFile, prompts)) return false;
  if (choice.wizard) RebuildPagesWithWizard(doc, *choice.wizard);
  return true;
}

}  // namespace tarvo
