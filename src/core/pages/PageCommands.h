#pragma once
// The page commands of a drawing document and their update rules: the
// wizard (kPageWizard), delete all (kDeleteAllPages), copy the selected pages (kCopyPages),
// delete the selected pages (kDeleteSelectedPages) and rename the current page (kRenamePage).
// The selection is the page list's, as indices of the document's pages.
#include <span>

#include "core/document/CJwDoc.h"
#include "core/platform/PageDialogs.h"
#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// The rename dialog allows at most this many bytes of Shift-JIS.
inline constexpr std::size_t kPageNameMaxBytes = 50;

struct PageCommandServices {
  Prompts* prompts = nullptr;
  PageDialogs* dialogs = nullptr;
  const TextCodec* codec = nullptr;
};

bool IsPageCommand(int id);
// The rule of a page command for the active document (null: none active).
CommandState PageCommandState(const CJwDoc* doc, int id);
// Runs a page command when its rule enables it; false for other commands.
bool RunPageCommand(CJwDoc& doc, int id, std::span<const int> selected, const PageCommandServices& services);

void DeleteAllPages(CJwDoc& doc, Prompts& prompts);
void CopyPages(CJwDoc& doc, std::span<const int> selected);
void DeleteSelectedPages(CJwDoc& doc, std::span<const int> selected);
void RenamePage(CJwDoc& doc, PageDialogs& dialogs, const TextCodec& codec);

}  // namespace tarvo
