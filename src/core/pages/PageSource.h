#pragma once
// Where the pages of batch work come from: the drawing's own "$$BestPage"
// text (acted on when the drawing was read), replaced by a set file or by the
// wizard when one is asked for. The command-line tool lists and prints the
// pages this gives.
#include <optional>
#include <string>

#include "core/document/CJwDoc.h"
#include "core/pages/FavouritePageStore.h"
#include "core/platform/PageDialogs.h"

namespace tarvo {

struct PageSourceChoice {
  std::string setFile;  // UTF-8 path of a ".BPD" file; empty for none
  std::optional<PageWizardChoice> wizard;
};

// Gives an opened document the pages chosen (a set file first, then the
// wizard, when both are named). False when the set file cannot be read; the
// pages are then those the drawing brought.
bool UsePageSource(CJwDoc& doc, const PageSourceChoice& choice, FavouritePageStore& store, Prompts& prompts);

}  // namespace tarvo
