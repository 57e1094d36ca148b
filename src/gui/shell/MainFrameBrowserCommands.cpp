// The main frame's browser commands and what the file list asks of the frame:
// refresh, the extension filter, single expand, favourite folders, the
// browse modes and pages, the windows a chosen file is shown in, and the
// browse windows' context menu.
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include "core/browser/BrowseGrid.h"
#include "core/browser/ExtensionFilter.h"
#include "core/browser/FavouriteFolders.h"
#include "core/model/CommandIds.h"
#include "core/views/ExternalEdit.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/FavouriteFolderDialogs.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/CJwChildFrame.h"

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
  if (auto browsing = browsing_->UpdateCommand(id)) return browsing;
  switch (id) {
    case kRefresh:
    case kAddFavouriteFolder:
    case kOrganiseFavouriteFolders:
      return CommandState{true, false};
    case kSingleExpand:
      return CommandState{true, workspaceBar_->ProjectTree().SingleExpand()};
    case kDetailsView:
    case kThumbnailView:
      return CommandState{
          true, (workspaceBar_->ListViewState().mode == FileListViewMode::Thumbnails) == (id == kThumbnailView)};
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
  if (browsing_->RunCommand(id)) return true;
  switch (id) {
    case kRefresh:
      workspaceBar_->Tree().Refresh();
      return true;
    case kSingleExpand:
      workspaceBar_->ProjectTree().SetSingleExpand(!workspaceBar_->ProjectTree().SingleExpand());
      return true;
    case kDetailsView:
    case kThumbnailView: {
      FileListView view = workspaceBar_->ListViewState();
      view.mode = id == kThumbnailView ? FileListViewMode::Thumbnails : FileListViewMode::Details;
      workspaceBar_->SetListViewState(view);
      return true;
    }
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
  KeysStayWith keys(&workspaceBar_->ShownListView());
  return browsing_->LoadIntoBrowseWindow(path.toStdString());
}

void CMainFrame::OpenContainer(const std::string& path) {
  KeysStayWith keys(&workspaceBar_->ShownListView());
  browsing_->OpenContainer(path);
}

void CMainFrame::OpenInEditMode(const std::string& path) {
  browsing_->OpenInEditMode(path);
  UpdateCommandUI();
}

void CMainFrame::OnPageKey(int step) {
  if (app_.State().browseMode == kSingleBrowseMode) {
    workspaceBar_->ListView().StepToDrawing(step);
  } else {
    OnCommand(step < 0 ? kPreviousDocument : kNextDocument);
  }
}

void CMainFrame::ShowBrowsePage(int step) {
  // The list fills once before the browse windows exist (in single browse).
  if (browsing_) browsing_->ShowBrowsePage(step);
}

// --- the browse grid ---

QRect CMainFrame::CellGeometry(int k) const {
  const ScreenRect cell = CellRect(app_.State().browseMode, mdi_->width(), mdi_->height(), k);
  return QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
}

void CMainFrame::FollowBrowseModeInArea() {
  mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, app_.State().browseMode >= 1);
}

void CMainFrame::LayOutBrowseGrid() {
  if (app_.State().browseMode < 1) return;
  for (QMdiSubWindow* window : mdi_->subWindowList()) {
    const auto* frame = qobject_cast<const CJwChildFrame*>(window);
    if (frame != nullptr && frame->Options().gridCell >= 0)
      window->setGeometry(CellGeometry(frame->Options().gridCell));
  }
}

void CMainFrame::RunBrowseContextCommand(CJwDoc& document, int id) {
  switch (id) {
    case kOpenInEditMode:
      browsing_->OpenInEditMode(document);
      break;
    case kOpenWithAssociated:
      browsing_->OpenWithAssociatedProgram(document, app_.Shell());
      break;
    case kOpenPageInEditMode:
      browsing_->OpenAllInEditMode();
      break;
    default:
      break;
  }
  UpdateCommandUI();
}

}  // namespace tarvo
