// Moving drawings from browse windows into ordinary (edit-mode) windows.
#include "core/browser/BrowseWindows.h"

namespace tarvo {

void BrowseWindows::OpenInEditMode(CJwDoc& document) {
  // The new document is an ordinary one.
  state_.creatingBrowseWindow = false;
  CJwDoc* opened = windows_.OpenOrdinaryDocument(document.SourcePath());
  // A drawing that did not open stays where it is shown.
  if (opened == nullptr) return;
  if (state_.browseMode == kSingleBrowseMode) {
    state_.browseMode = kEditModeBrowse;
    CloseBrowseWindows();
    return;
  }
  // In a grid the new window goes behind the grid, and the browse window
  // that showed the drawing is emptied: the file now lives in its window.
  if (state_.browseMode >= 1) windows_.SendToBottom(*opened);
  document.ClearDrawing(false);
  document.RefreshViews();
}

void BrowseWindows::OpenAllInEditMode() {
  state_.creatingBrowseWindow = false;
  std::vector<std::string> paths;
  for (CJwDoc* document : windows_.Documents()) {
    if (!document->SourcePath().empty()) paths.push_back(document->SourcePath());
  }
  for (const std::string& path : paths) windows_.OpenOrdinaryDocument(path);
  state_.browseMode = kEditModeBrowse;
  CloseBrowseWindows();
  windows_.TileVertically();
}

}  // namespace tarvo
