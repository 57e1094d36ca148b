#include "core/browser/BrowseWindows.h"

#include <algorithm>

#include "core/browser/ClosingDocuments.h"
#include "core/browser/ExtensionFilter.h"
#include "core/browser/FoundTextView.h"
#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

namespace {

bool IsModeCommand(int id) { return id == kEditMode || (id >= kSingleBrowse && id <= kMultiBrowseLast); }

int ModeOfCommand(int id) { return id == kEditMode ? kEditModeBrowse : id - kSingleBrowse; }

}  // namespace

BrowseWindows::BrowseWindows(ApplicationState& state, BrowseList& list, DocumentWindows& windows, Prompts& prompts)
    : state_(state), list_(list), windows_(windows), prompts_(prompts) {}

void BrowseWindows::SetBrowseMode(int mode) {
  state_.browseMode = mode;
  CloseBrowseWindows();
  state_.browseWindowCounter = 0;
  if (mode == kSingleBrowseMode) {
    windows_.NewBrowseDocument();
  } else if (mode >= 1) {
    // Each new window takes the cell the counter numbers.
    for (int k = 0; k < mode * mode; ++k) {
      if (windows_.NewBrowseDocument() == nullptr) break;
      ++state_.browseWindowCounter;
    }
    // The file list fills anew, collects the browse list and shows page 0.
    windows_.ReselectCurrentFolder();
  }
}

void BrowseWindows::CloseBrowseWindows() {
  for (CJwDoc* document : windows_.Documents()) {
    if (document->Shell().IsBrowseDocument()) windows_.CloseDocument(*document);
  }
}

int BrowseWindows::LastPage() const {
  const int cells = state_.browseMode * state_.browseMode;
  // An empty list still has its page 0.
  return (static_cast<int>(list_.paths.size()) - 1) / cells;
}

void BrowseWindows::ShowBrowsePage(int step) {
  if (state_.browseMode < 1) return;
  // A drawing open in an ordinary window is not paged (browse documents
  // have no path name of their own).
  for (CJwDoc* document : windows_.Documents()) {
    if (document->Shell().IsBrowseDocument() || document->Shell().PathName().empty()) continue;
    const auto found = std::find(list_.paths.begin(), list_.paths.end(), document->Shell().PathName());
    if (found != list_.paths.end()) list_.paths.erase(found);
  }
  const int cells = state_.browseMode * state_.browseMode;
  if (step != 0) {
    const int page = list_.page + step;
    if (page < 0 || page > LastPage()) return;
    list_.page = page;
  } else {
    list_.page = 0;
  }

  state_.browseWindowCounter = 0;
  std::size_t next = static_cast<std::size_t>(cells) * static_cast<std::size_t>(list_.page);
  int taken = 0;
  for (CJwDoc* document : windows_.Documents()) {
    if (taken == cells) break;
    if (!document->Shell().IsBrowseDocument()) continue;
    ++taken;
    if (next < list_.paths.size()) {
      windows_.Activate(*document);
      list_.loadingPath = list_.paths[next];
      // A file that does not load leaves its window with the document's
      // message; paging goes on with the next window.
      document->LoadFile(list_.paths[next]);
      ++state_.browseWindowCounter;
      ++next;
    } else {
      document->ClearDrawing();
      document->RefreshViews(kChangeTitle);
    }
  }
  list_.loadingPath.clear();
}

bool BrowseWindows::CanShowBrowsePage(int step) const {
  if (state_.browseMode < 1) return true;
  const int page = list_.page + step;
  return page >= 0 && page <= LastPage();
}

std::optional<CommandState> BrowseWindows::UpdateCommand(int id) const {
  if (id == kEditMode) return CommandState{true, state_.browseMode == kEditModeBrowse};
  if (IsModeCommand(id)) return CommandState{!state_.runEmbedded, state_.browseMode == ModeOfCommand(id)};
  switch (id) {
    case kPreviousDocument:
      return CommandState{CanShowBrowsePage(-1), false};
    case kNextDocument:
      return CommandState{CanShowBrowsePage(+1), false};
    case kWindowCascade:
    case kWindowTile:
      return CommandState{state_.browseMode == kEditModeBrowse, false};
    default:
      return std::nullopt;
  }
}

bool BrowseWindows::RunCommand(int id) {
  if (IsModeCommand(id)) {
    if (UpdateCommand(id)->enabled) SetBrowseMode(ModeOfCommand(id));
    return true;
  }
  if (id != kPreviousDocument && id != kNextDocument) return false;
  if (state_.browseMode >= 1) {
    ShowBrowsePage(id == kPreviousDocument ? -1 : +1);
  } else {
    windows_.ActivateNextWindow();
  }
  return true;
}

CJwDoc* BrowseWindows::LoadIntoBrowseWindow(const std::string& path) {
  CJwDoc* document = nullptr;
  // The active window first, then the next ones, once round.
  const std::size_t open = windows_.Documents().size();
  for (std::size_t i = 0; i < open && document == nullptr; ++i) {
    CJwDoc* active = windows_.ActiveDocument();
    if (active == nullptr) active = windows_.NewBrowseDocument();
    if (active == nullptr) return nullptr;
    if (active->Shell().IsBrowseDocument()) {
      document = active;
    } else {
      windows_.ActivateNextWindow();
    }
  }
  if (document == nullptr) document = windows_.NewBrowseDocument();
  if (document == nullptr) return nullptr;
  document->LoadFile(path);
  if (state_.browseMode == kSingleBrowseMode) windows_.Maximise(*document);
  windows_.Activate(*document);
  return document;
}

CJwDoc* BrowseWindows::ShowFoundText(const std::string& path, const DrawingText& text) {
  CJwDoc* document =
      BrowseFileKindOf(path) == BrowseFileKind::Container ? OpenContainer(path) : LoadIntoBrowseWindow(path);
  if (document != nullptr) tarvo::ShowFoundText(*document, text);
  return document;
}

CJwDoc* BrowseWindows::OpenDrawingFile(const std::string& path) {
  switch (BrowseFileKindOf(path)) {
    case BrowseFileKind::Container:
      if (state_.browseMode == kSingleBrowseMode) return OpenContainer(path);
      return windows_.OpenOrdinaryDocument(path);
    case BrowseFileKind::Other:
      return windows_.OpenOrdinaryDocument(path);
    case BrowseFileKind::Drawing:
      // Outside single browse the drawing gets a browse window of its own.
      if (state_.browseMode != kSingleBrowseMode && windows_.NewBrowseDocument() == nullptr) return nullptr;
      return LoadIntoBrowseWindow(path);
  }
  return nullptr;
}

CJwDoc* BrowseWindows::OpenContainer(const std::string& path) {
  const std::vector<CJwDoc*> documents = windows_.Documents();
  if (!SaveChangesBeforeClosingAll(documents, prompts_)) return nullptr;
  // The questions are answered: every window closes without asking again.
  for (CJwDoc* document : documents) windows_.CloseDocument(*document);
  return windows_.OpenOrdinaryDocument(path);
}

}  // namespace tarvo
