// Moving drawings from browse windows into ordinary (edit-mode) windows, and
// handing a browsed drawing to the program the desktop associates with it.
#include "core/browser/BrowseWindows.h"
#include "core/views/ExternalEdit.h"

namespace tarvo {

void BrowseWindows::OpenInEditMode(const std::string& path) {
  // The new document is an ordinary one.
  state_.creatingBrowseWindow = false;
  CJwDoc* opened = windows_.OpenOrdinaryDocument(path);
  // A drawing that did not open stays where it is shown.
  if (opened == nullptr) return;
  if (state_.browseMode == kSingleBrowseMode) {
    state_.browseMode = kEditModeBrowse;
    CloseBrowseWindows();
    return;
  }
  // In a grid the browse window that showed the drawing is emptied (its
  // title too): the file now lives in its own window, which comes to the front.
  for (CJwDoc* document : windows_.Documents()) {
    if (!document->Shell().IsBrowseDocument() || document->Shell().SourcePath() != path) continue;
    document->ClearDrawing();
    document->RefreshViews(kChangeTitle);
  }
  windows_.Activate(*opened);
}

void BrowseWindows::OpenInEditMode(CJwDoc& document) {
  // A copy: emptying the document clears its path.
  OpenInEditMode(std::string(document.Shell().SourcePath()));
}

void BrowseWindows::OpenWithAssociatedProgram(CJwDoc& document, ShellServices& shell) {
  const std::string path = document.Shell().SourcePath();
  const AssociatedOpen open = shell.OpenWithAssociatedProgram(path);
  switch (open.outcome) {
    case AssociatedOpen::Outcome::Started:
      return;
    case AssociatedOpen::Outcome::NotStarted:
      prompts_.Show(CannotStartMessage(open), PromptButtons::Ok, PromptIcon::Information);
      return;
    case AssociatedOpen::Outcome::NoOther:
      OpenInEditMode(path);
      return;
  }
}

void BrowseWindows::OpenAllInEditMode() {
  state_.creatingBrowseWindow = false;
  std::vector<std::string> paths;
  for (CJwDoc* document : windows_.Documents()) {
    if (!document->Shell().SourcePath().empty()) paths.push_back(document->Shell().SourcePath());
  }
  for (const std::string& path : paths) windows_.OpenOrdinaryDocument(path);
  state_.browseMode = kEditModeBrowse;
  CloseBrowseWindows();
  windows_.TileVertically();
}

}  // namespace tarvo
