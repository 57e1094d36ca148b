#include "core/pages/PageCommands.h"

#include "core/model/CommandIds.h"
#include "core/model/ShiftJis.h"
#include "core/pages/DocumentPages.h"
#include "core/pages/PageTexts.h"
#include "core/pages/PageWizard.h"

namespace tarvo {

using namespace commands;

bool IsPageCommand(int id) {
  switch (id) {
    case kPageWizard:
    case kDeleteAllPages:
    case kCopyPages:
    case kDeleteSelectedPages:
    case kRenamePage:
      return true;
    default:
      return false;
  }
}

CommandState PageCommandState(const CJwDoc* doc, int id) {
  if (doc == nullptr || !IsPageCommand(id)) return {};
  const PageList& pages = doc->Pages();
  switch (id) {
    case kPageWizard:
      return {doc->IsLoaded(), false};
    case kDeleteAllPages:
      return {doc->IsLoaded() && !pages.Empty(), false};
    case kCopyPages:
      return {true, false};
    default:  // delete selected, rename: never the base page
      return {!pages.Empty() && pages.CurrentIndex() > 0, false};
  }
}

bool RunPageCommand(CJwDoc& doc, int id, std::span<const int> selected, const PageCommandServices& services) {
  if (!IsPageCommand(id)) return false;
  if (!PageCommandState(&doc, id).enabled) return true;
  switch (id) {
    case kPageWizard:
      RunPageWizard(doc, *services.prompts, *services.dialogs);
      break;
    case kDeleteAllPages:
      DeleteAllPages(doc, *services.prompts);
      break;
    case kCopyPages:
      CopyPages(doc, selected);
      break;
    case kDeleteSelectedPages:
      DeleteSelectedPages(doc, selected);
      break;
    default:
      RenamePage(doc, *services.dialogs, *services.codec);
      break;
  }
  return true;
}

void DeleteAllPages(CJwDoc& doc, Prompts& prompts) {
  if (!doc.IsLoaded()) return;
  if (prompts.Show(pagetexts::kDeleteAllText, PromptButtons::YesNo, PromptIcon::Question,
                   pagetexts::kDeleteAllCaption) != PromptAnswer::Yes) {
    return;
  }
  ApplyPage(doc, 0, true);
  doc.Pages().Clear();
  doc.PagesChanged();
}

void CopyPages(CJwDoc& doc, std::span<const int> selected) {
  if (doc.Pages().Empty()) {
    EnsureBasePage(doc, false);
    doc.PagesChanged();
    if (doc.Pages().Empty()) return;
  }
  doc.Pages().CopySelected(selected, pagetexts::kCopySuffix);
  doc.PagesChanged();
}

void DeleteSelectedPages(CJwDoc& doc, std::span<const int> selected) {
  doc.Pages().DeleteSelected(selected);
  doc.PagesChanged();
}

void RenamePage(CJwDoc& doc, PageDialogs& dialogs, const TextCodec& codec) {
  PageList& pages = doc.Pages();
  if (pages.CurrentIndex() <= 0 || pages.Current() == nullptr) return;
  const std::optional<std::string> entered = dialogs.AskPageName(codec.ToUtf8(pages.Current()->name));
  if (!entered) return;
  pages.Current()->name = std::string(CutShiftJis(codec.FromUtf8(*entered), kPageNameMaxBytes));
  doc.PagesChanged();
}

}  // namespace tarvo
