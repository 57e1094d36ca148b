#pragma once
// The workspace bar docked at the left of the main frame: tabs for the folder
// tree over the file list, the project tree and the page list, each tab with
// its own context menu. The bar owns the browser's tree and list.
#include <QAbstractItemView>
#include <QDockWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "core/browser/FileList.h"
#include "core/browser/FileListView.h"
#include "core/browser/FolderTree.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

class CommandActions;
class CProjectTree;
class CShellFileList;
class FileSearchField;
class CShellFolderTree;
class FolderPane;
class ThumbnailFileList;

struct WorkspaceServices {
  FolderNamespace* folders = nullptr;
  BrowserHost* host = nullptr;
  Prompts* prompts = nullptr;
  SettingsStore* settings = nullptr;
  const TextCodec* codec = nullptr;
  std::string settingsFile;   // what the thumbnails' drawings are read with
  std::string thumbnailRoot;  // the shared thumbnail cache
};

class CWorkspaceBar final : public QDockWidget {
  Q_OBJECT

 public:
  // pageList: the page list the Page tab shows.
  CWorkspaceBar(const WorkspaceServices& services, QWidget& pageList, CommandActions& actions, QWidget* parent);
  ~CWorkspaceBar() override;

  FolderTree& Tree() { return *tree_; }
  FileList& List() { return *list_; }
  CShellFolderTree& TreeView() { return *treeView_; }
  CShellFileList& ListView() { return *listView_; }
  ThumbnailFileList& ThumbnailView() { return *thumbnailView_; }
  // The file list's view that is shown: the rows or the thumbnails.
  QAbstractItemView& ShownListView();
  FileListView ListViewState() const;
  void SetListViewState(const FileListView& state);
  FileSearchField& SearchField() { return *searchField_; }
  CProjectTree& ProjectTree() { return *projectTree_; }
  QWidget& PageList() { return pageList_; }
  QTabWidget& Tabs() { return *tabs_; }
  FolderPane& Folders() { return *folderPane_; }

  // The Page tab's menu lists the favourite page sets through this (Shift held
  // says where they are written).
  void SetPageSetsAppender(std::function<void(QMenu& menu, bool shiftHeld)> append) {
    appendPageSets_ = std::move(append);
  }

  // The context menu of a tab, made afresh (the favourite folders and page
  // sets are read when it opens); the caller owns it.
  QMenu* TabMenu(int tab, bool shiftHeld = false);

 signals:
  // A favourite folder's item was chosen from a tab menu.
  void CommandChosen(int id);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowTabMenu(const QPoint& globalPosition, int tab);

  WorkspaceServices services_;
  CommandActions& actions_;
  std::unique_ptr<FileList> list_;
  std::unique_ptr<FolderTree> tree_;
  QTabWidget* tabs_;
  CShellFolderTree* treeView_;
  CShellFileList* listView_;
  ThumbnailFileList* thumbnailView_;
  QStackedWidget* listViews_;
  FileSearchField* searchField_;
  FolderPane* folderPane_;
  CProjectTree* projectTree_;
  QWidget& pageList_;
  std::function<void(QMenu&, bool)> appendPageSets_;
};

}  // namespace tarvo
