#pragma once
// The application's main window: the MDI area with the drawing windows, the
// six control bars, the menus, the saved window state, and the two roles the
// documents ask of it: taking commands and keeping the project tree.
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <optional>

#include "core/browser/BrowseWindows.h"
#include "core/browser/BrowserHost.h"
#include "core/document/CJwDoc.h"
#include "core/platform/FrameServices.h"
#include "gui/widgets/CLayerToolBar.h"
#include "gui/widgets/CommandActions.h"

class QMdiSubWindow;
class QToolButton;
class QTreeWidgetItem;

namespace tarvo {

class CTARVOApp;
class CommandTarget;
class PageListBox;
class CWorkspaceBar;
class MdiDocumentWindows;

class CMainFrame : public QMainWindow, public MainWindowCommands, public ProjectTree, private BrowserHost {
  Q_OBJECT
 public:
  CMainFrame(CTARVOApp& app, bool restoreWindowState);
  ~CMainFrame() override;

  QMdiArea& MdiArea() { return *mdi_; }
  CJwDoc* ActiveDocument() const;
  // Shows the frame with the show command the restored placement asks for.
  void ShowAsStarted();
  void RefreshRecentFiles();
  // Runs a command as its menu item or button would; a command that runs out
  // of memory stops with a message and leaves the documents open.
  void OnCommand(int id);
  // Brings every menu item, button and status pane up to date now.
  void UpdateCommandUI();

  CommandActions& Actions() { return *actions_; }
  CLayerToolBar& LayerGroupBar() { return *groupBar_; }
  CLayerToolBar& LayerBar() { return *layerBar_; }
  QLabel* Pane(int id) const { return panes_.value(id); }
  // The drop-down of button 32771, filled anew from the stored set titles.
  QMenu* DrawPropertyDropDown();
  // Copy, the draw property dialog and the property set commands of the
  // active drawing document; nothing for other commands.
  std::optional<CommandState> DocumentCommandState(int id) const;
  bool RunDocumentCommand(int id);
  QMenu* BrowseModeDropDown() const { return browseModeMenu_; }
  QMenu* ToolBarMenu() const { return toolBarMenu_; }
  CWorkspaceBar& Workspace() { return *workspaceBar_; }
  const QHash<ProjectTreeItem, QTreeWidgetItem*>& ProjectTreeItems() const { return projectItems_; }
  // The page list of the active drawing document.
  PageListBox& PageList() { return *pageList_; }
  // Shows the active document's pages again; not while running embedded.
  void RefillPageList();
  // Appends the first 20 favourite page sets to menu as the Page tab lists
  // them; with Shift held, first says where the sets are written.
  void AppendFavouritePageSets(QMenu& menu, bool shiftHeld);

  // Shows a drawing in a browse window (the single one in single browse),
  // opening one when there is none; null when nothing could hold it.
  CJwDoc* LoadIntoBrowseWindow(const QString& path);
  // The browse modes and their windows.
  BrowseWindows& Browsing() { return *browsing_; }
  // Where grid cell k stands in the MDI area now.
  QRect CellGeometry(int k) const;
  // In a grid, activating a window never maximises it (as the window area
  // does after a maximised one): grid windows always take their cells.
  void FollowBrowseModeInArea();
  // A command of a browse window's context menu, on that window's document.
  void RunBrowseContextCommand(CJwDoc& document, int id);
  // PageUp (-1) or PageDown (+1) in a drawing window, or with Ctrl anywhere
  // in the main window: a page of the grid, the next or previous drawing of
  // the file list in single browse, the page command's own act in edit mode.
  void OnPageKey(int step);
  // The folder selected in the folder tree; empty when it is no folder (the desktop item).
  std::string GetCurrentFolderPath() const;

  // MainWindowCommands
  void SendCommand(int commandId) override;
  // ProjectTree
  ProjectTreeItem AddDrawingToProjectTree(const std::string& path, std::span<const std::uint8_t> groupNames,
                                          std::span<const std::uint8_t> layerNames) override;
  void RemoveDrawingFromProjectTree(ProjectTreeItem item) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Bars, menus and status bar (MainFrameBars.cpp).
  void CreateBars();
  // Docks the bars at the top in this order, rows filled as the width allows.
  void DockToolBars(const QList<QToolBar*>& bars);
  void CreateStatusBar();
  void CreateMenus();
  void ShowMenuBarFor(bool documentActive);
  // Window state (MainFrameWindowState.cpp).
  void RestoreWindowState();
  void SaveWindowState();
  // The size of a first start, fitted to the screen.
  void ResetFirstRunSize();
  // Each time the frame becomes a normal window (shown, or restored from
  // maximised) its title bar and borders are brought onto the screen.
  void WatchFrameOnScreen();
  void KeepFrameOnScreen();
  // Commands (MainFrameCommands.cpp).
  std::optional<CommandState> FrameCommandState(int id) const;
  // The work of an enabled command, by its id.
  void RunCommand(int id);
  void UpdatePanes();
  void SayWhyNothingIsShown();
  void ToggleBar(QWidget* bar);
  void OpenHomePage();
  // The manual in its window, one for the frame.
  void ShowManual();
  CommandTarget* ActiveTarget() const;
  // The browser's commands: refresh, extension filter, single expand and
  // favourite folders (MainFrameBrowserCommands.cpp).
  std::optional<CommandState> BrowserCommandState(int id) const;
  bool RunBrowserCommand(int id);
  void GoToFavouriteFolder(int slot);
  void AddFavouriteFolder();
  void OrganiseFavouriteFolders();
  // BrowserHost
  int BrowseMode() const override;
  unsigned ExtensionFilter() const override;
  void LoadIntoBrowseWindow(const std::string& path) override;
  void OpenContainer(const std::string& path) override;
  void OpenInEditMode(const std::string& path) override;
  void ShowBrowsePage(int step) override;
  // Puts every grid window at its cell again (after the MDI area was resized).
  void LayOutBrowseGrid();
  // Lists the property set titles in menu each time it opens; choosing one applies it.
  void ListPropertySetsIn(QMenu* menu);
  // Lists the open windows after the marker each time menu opens, the
  // active one checked; choosing one activates it.
  void ListWindowsIn(QMenu* menu, QAction* marker);
  void OnWindowActivated(QMdiSubWindow* window);
  // The caption names the active window's document (FrameTitle).
  void UpdateFrameTitle();
  // Pages (MainFramePageCommands.cpp).
  void CreatePageList();
  void FollowPagesOf(QMdiSubWindow* window);
  std::optional<CommandState> PageCommandStateOf(int id) const;
  bool RunPageCommandOf(int id);
  bool IsRunningEmbedded() const;

  CTARVOApp& app_;
  QMdiArea* mdi_ = nullptr;
  CommandActions* actions_ = nullptr;
  QToolBar* standardBar_ = nullptr;
  QToolBar* multiWindowBar_ = nullptr;
  CLayerToolBar* groupBar_ = nullptr;
  CLayerToolBar* layerBar_ = nullptr;
  CWorkspaceBar* workspaceBar_ = nullptr;
  std::unique_ptr<MdiDocumentWindows> documentWindows_;
  std::unique_ptr<BrowseWindows> browsing_;
  PageListBox* pageList_ = nullptr;
  QMenu* pageListMenu_ = nullptr;
  QMetaObject::Connection pagesChanged_;
  QHash<int, QLabel*> panes_;
  QList<QAction*> recentActions_;
  QList<QMenu*> frameMenus_, documentMenus_;
  QMenu* drawPropertyMenu_ = nullptr;
  QMenu* browseModeMenu_ = nullptr;
  QMenu* toolBarMenu_ = nullptr;
  QPointer<QDialog> manual_;
  QTimer idleTimer_;
  // Runs UpdateFrameTitle once the window area has settled a title or state change.
  QTimer titleTimer_;
  // Runs KeepFrameOnScreen once the window manager has placed a restored frame.
  QTimer frameCheckTimer_;
  bool frameMayShrink_ = false;  // the check comes after a restore from maximised
  // The status bar's last word on a file the current window could not show.
  QString readFailureSaid_;
  int showCommand_;
  bool everShown_ = false;
  QHash<ProjectTreeItem, QTreeWidgetItem*> projectItems_;
  ProjectTreeItem lastProjectItem_ = 0;
};

}  // namespace tarvo
