#include "gui/shell/FrameBrowsing.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcut>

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
#include "gui/shell/MdiDocumentWindows.h"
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

FrameBrowsing::FrameBrowsing(CMainFrame& frame, CTARVOApp& app, QMdiArea& area)
    : frame_(frame), app_(app), area_(area) {
  area_.installEventFilter(this);
  for (const std::pair<Qt::Key, int>& page : {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, +1}}) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ControlModifier | page.first), &frame);
    connect(shortcut, &QShortcut::activated, this, [this, step = page.second] { OnPageKey(step); });
  }
}

FrameBrowsing::~FrameBrowsing() { area_.removeEventFilter(this); }

void FrameBrowsing::Attach(CWorkspaceBar& workspace) {
  workspace_ = &workspace;
  documentWindows_ = std::make_unique<MdiDocumentWindows>(app_, area_, workspace.Tree());
  windows_ =
      std::make_unique<BrowseWindows>(app_.State(), workspace.List().Browse(), *documentWindows_, app_.Messages());
}

bool FrameBrowsing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &area_ && event->type() == QEvent::Resize) LayOutBrowseGrid();
  return QObject::eventFilter(watched, event);
}

std::optional<CommandState> FrameBrowsing::CommandStateOf(int id) const {
  if (const auto bit = FilterBitOfCommand(id)) return CommandState{true, (app_.State().extensionFilter & *bit) != 0};
  if (auto browsing = windows_->UpdateCommand(id)) return browsing;
  switch (id) {
    case kRefresh:
    case kAddFavouriteFolder:
    case kOrganiseFavouriteFolders:
      return CommandState{true, false};
    case kSingleExpand:
      return CommandState{true, workspace_->ProjectTree().SingleExpand()};
    case kDetailsView:
    case kThumbnailView:
      return CommandState{true,
                          (workspace_->ListViewState().mode == FileListViewMode::Thumbnails) == (id == kThumbnailView)};
    default:
      break;
  }
  if (IsFavouriteFolderCommand(id)) return CommandState{true, false};
  return std::nullopt;
}

bool FrameBrowsing::RunCommand(int id) {
  if (FilterBitOfCommand(id)) {
    app_.State().extensionFilter = ToggleExtensionFilter(app_.State().extensionFilter, id);
    workspace_->Tree().ReselectCurrent();
    return true;
  }
  if (windows_->RunCommand(id)) return true;
  switch (id) {
    case kRefresh:
      workspace_->Tree().Refresh();
      return true;
    case kSingleExpand:
      workspace_->ProjectTree().SetSingleExpand(!workspace_->ProjectTree().SingleExpand());
      return true;
    case kDetailsView:
    case kThumbnailView: {
      FileListView view = workspace_->ListViewState();
      view.mode = id == kThumbnailView ? FileListViewMode::Thumbnails : FileListViewMode::Details;
      workspace_->SetListViewState(view);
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

void FrameBrowsing::GoToFavouriteFolder(int slot) {
  const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
  FavouriteFolders(app_.Settings()).GoTo(slot, shift, app_.Messages(), workspace_->Tree());
}

void FrameBrowsing::AddFavouriteFolder() {
  FavouriteFolders(app_.Settings()).Add(GetCurrentFolderPath(), app_.Messages(), [this](const std::string& path) {
    AddFavouriteFolderDialog dialog(path, &frame_);
    return dialog.exec() == QDialog::Accepted ? std::optional<NewFavourite>(dialog.Result()) : std::nullopt;
  });
}

void FrameBrowsing::OrganiseFavouriteFolders() {
  FavouriteFolders favourites(app_.Settings());
  OrganiseFavouriteFoldersDialog dialog(favourites.Used(), &frame_);
  if (dialog.exec() == QDialog::Accepted) favourites.WriteAll(dialog.Rows());
}

std::string FrameBrowsing::GetCurrentFolderPath() const { return workspace_->Tree().GetCurrentFolderPath(); }

// --- what the file list asks of the frame ---

int FrameBrowsing::BrowseMode() const { return app_.State().browseMode; }

unsigned FrameBrowsing::ExtensionFilter() const { return app_.State().extensionFilter; }

void FrameBrowsing::LoadIntoBrowseWindow(const std::string& path) {
  LoadIntoBrowseWindow(QString::fromStdString(path));
}

CJwDoc* FrameBrowsing::LoadIntoBrowseWindow(const QString& path) {
  KeysStayWith keys(&workspace_->ShownListView());
  return windows_->LoadIntoBrowseWindow(path.toStdString());
}

void FrameBrowsing::ShowFoundText(const std::string& path, const DrawingText& text) {
  KeysStayWith keys(&workspace_->ShownListView());
  windows_->ShowFoundText(path, text);
}

void FrameBrowsing::OpenContainer(const std::string& path) {
  KeysStayWith keys(&workspace_->ShownListView());
  windows_->OpenContainer(path);
}

void FrameBrowsing::OpenInEditMode(const std::string& path) {
  windows_->OpenInEditMode(path);
  frame_.UpdateCommandUI();
}

void FrameBrowsing::OnPageKey(int step) {
  if (app_.State().browseMode == kSingleBrowseMode) {
    workspace_->ListView().StepToDrawing(step);
  } else {
    frame_.OnCommand(step < 0 ? kPreviousDocument : kNextDocument);
  }
}

void FrameBrowsing::ShowBrowsePage(int step) {
  // The list fills once before the browse windows exist (in single browse).
  if (windows_) windows_->ShowBrowsePage(step);
}

// --- the browse grid ---

QRect FrameBrowsing::CellGeometry(int k) const {
  const ScreenRect cell = CellRect(app_.State().browseMode, area_.width(), area_.height(), k);
  return QRect(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
}

void FrameBrowsing::FollowBrowseModeInArea() {
  area_.setOption(QMdiArea::DontMaximizeSubWindowOnActivation, app_.State().browseMode >= 1);
}

void FrameBrowsing::LayOutBrowseGrid() {
  if (app_.State().browseMode < 1) return;
  for (QMdiSubWindow* window : area_.subWindowList()) {
    const auto* frame = qobject_cast<const CJwChildFrame*>(window);
    if (frame != nullptr && frame->Options().gridCell >= 0)
      window->setGeometry(CellGeometry(frame->Options().gridCell));
  }
}

void FrameBrowsing::RunBrowseContextCommand(CJwDoc& document, int id) {
  switch (id) {
    case kOpenInEditMode:
      windows_->OpenInEditMode(document);
      break;
    case kOpenWithAssociated:
      windows_->OpenWithAssociatedProgram(document, app_.Shell());
      break;
    case kOpenPageInEditMode:
      windows_->OpenAllInEditMode();
      break;
    default:
      break;
  }
  frame_.UpdateCommandUI();
}

}  // namespace tarvo
