// The main frame's browser commands and what the file list asks of the frame:
// refresh, the extension filter, single expand, favourite folders, and the
// windows a chosen file is shown in.
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include "core/browser/ClosingDocuments.h"
#include "core/browser/ExtensionFilter.h"
#include "core/browser/FavouriteFolders.h"
#include "core/model/CommandIds.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/FavouriteFolderDialogs.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

using namespace commands;

namespace {

bool IsFavouriteFolderCommand(int id) { return id >= kFavouriteFolderFirst && id <= kFavouriteFolderLast; }

// A file chosen in the list opens in a window that would take the keys; they
// stay with the list, so that the arrow keys go on through the folder.
class KeysStayWith {
 public:
  explicit KeysStayWith(QWidget* list) : list_(QApplication::focusWidget() == list ? list : nullptr) {}
  ~KeysStayWith() {
    if (list_ != nullptr) list_->setFocus();
  }
  KeysStayWith(const KeysStayWith&) = delete;
  KeysStayWith& operator=(const KeysStayWith&) = delete;

 private:
  QPointer<QWidget> list_;
};

}  // namespace

std::optional<CommandState> CMainFrame::BrowserCommandState(int id) const {
  if (const auto bit = FilterBitOfCommand(id)) return CommandState{true, (app_.State().extensionFilter & *bit) != 0};
  switch (id) {
    case kRefresh:
    case kAddFavouriteFolder:
    case kOrganiseFavouriteFolders:
      return CommandState{true, false};
    case kSingleExpand:
      return CommandState{true, workspaceBar_->ProjectTree().SingleExpand()};
    default:
      break;
  }
  if (IsFavouriteFolderCommand(id)) return CommandState{true, false};
  return std::nullopt;
}

bool CMainFrame::RunBrowserCommand(int id) {
  if (FilterBitOfCommand(id)) {
    app_.State().extensionFilter = ToggleExtensionFilter(app_.State().extensionFilter, id);
    workspaceBar_->Tree().ReselectCurrent();
    return true;
  }
  switch (id) {
    case kRefresh:
      workspaceBar_->Tree().Refresh();
      return true;
    case kSingleExpand:
      workspaceBar_->ProjectTree().SetSingleExpand(!workspaceBar_->ProjectTree().SingleExpand());
      return true;
    case kAddFavouriteFolder:
      AddFavouriteFolder();
      return true;
    case kOrganiseFavouriteFolders:
      OrganiseFavouriteFolders();
      return true;
    default:
      break;
  }
  if (!IsFavouriteFolderCommand(id)) return false;
  GoToFavouriteFolder(id - kFavouriteFolderFirst);
  return true;
}

void CMainFrame::GoToFavouriteFolder(int slot) {
  const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
  FavouriteFolders(app_.Settings()).GoTo(slot, shift, app_.Messages(), workspaceBar_->Tree());
}

void CMainFrame::AddFavouriteFolder() {
  FavouriteFolders(app_.Settings()).Add(GetCurrentFolderPath(), app_.Messages(), [this](const std::string& path) {
    AddFavouriteFolderDialog dialog(path, this);
    return dialog.exec() == QDialog::Accepted ? std::optional<NewFavourite>(dialog.Result()) : std::nullopt;
  });
}

void CMainFrame::OrganiseFavouriteFolders() {
  FavouriteFolders favourites(app_.Settings());
  OrganiseFavouriteFoldersDialog dialog(favourites.Used(), this);
  if (dialog.exec() == QDialog::Accepted) favourites.WriteAll(dialog.Rows());
}

std::string CMainFrame::GetCurrentFolderPath() const { return workspaceBar_->Tree().GetCurrentFolderPath(); }

// --- what the file list asks of the frame ---

int CMainFrame::BrowseMode() const { return app_.State().browseMode; }

unsigned CMainFrame::ExtensionFilter() const { return app_.State().extensionFilter; }

void CMainFrame::LoadIntoBrowseWindow(const std::string& path) { LoadIntoBrowseWindow(QString::fromStdString(path)); }

CJwDoc* CMainFrame::LoadIntoBrowseWindow(const QString& path) {
  KeysStayWith keys(&workspaceBar_->ListView());
  const std::string bytes = path.toStdString();
  CJwDoc* document = nullptr;
  QMdiSubWindow* window = nullptr;
  // The active window first, then the next ones, until a browse window turns up.
  const int open = static_cast<int>(mdi_->subWindowList().size());
  for (int i = 0; i < open && document == nullptr; ++i) {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    if (active == nullptr) break;
    CJwDoc* candidate = DocumentOfWindow(active);
    if (candidate != nullptr && candidate->IsBrowseDocument()) {
      document = candidate;
      window = active;
    } else {
      mdi_->activateNextSubWindow();
    }
  }
  if (document == nullptr) {
    app_.NewBrowseDocument();
    window = mdi_->activeSubWindow();
    document = DocumentOfWindow(window);
    if (document == nullptr || !document->IsBrowseDocument()) return nullptr;
  }
  document->LoadFile(bytes);
  if (app_.State().browseMode == kSingleBrowseMode) window->showMaximized();
  mdi_->setActiveSubWindow(window);
  return document;
}

void CMainFrame::OpenContainer(const std::string& path) {
  KeysStayWith keys(&workspaceBar_->ListView());
  std::vector<CJwDoc*> documents;
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    if (CJwDoc* document = DocumentOfWindow(window)) documents.push_back(document);
  }
  if (!SaveChangesBeforeClosingAll(documents, app_.Messages())) return;
  // The questions are answered: every window closes without asking again.
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
  app_.OpenOrdinaryDocument(QString::fromStdString(path));
}

}  // namespace tarvo
