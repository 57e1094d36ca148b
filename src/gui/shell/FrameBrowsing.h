#pragma once
// The main frame's browsing: what the file list asks of the frame (the browse
// mode, the extension filter, showing a chosen file), the browse windows and
// their grid over the MDI area, the page keys, the browse windows' context
// menu, and the browser's commands (refresh, the extension filter, single
// expand, favourite folders, the browse modes and pages).
#include <QMdiArea>
#include <QObject>
#include <QRect>
#include <memory>
#include <optional>

#include "core/browser/BrowseWindows.h"
#include "core/browser/BrowserHost.h"
#include "core/document/CJwDoc.h"
#include "core/model/CommandState.h"

namespace tarvo {

class CMainFrame;
class CTARVOApp;
class CWorkspaceBar;
class MdiDocumentWindows;

class FrameBrowsing final : public QObject, public BrowserHost {
  Q_OBJECT
 public:
  FrameBrowsing(CMainFrame& frame, CTARVOApp& app, QMdiArea& area);
  ~FrameBrowsing() override;

  // The browse windows come once the workspace bar's file list and tree exist.
  void Attach(CWorkspaceBar& workspace);
  // The browse modes and their windows.
  BrowseWindows& Windows() { return *windows_; }

  // Nothing for a command that is not the browser's.
  std::optional<CommandState> CommandStateOf(int id) const;
  // False for a command that is not the browser's.
  bool RunCommand(int id);

  // Shows a drawing in a browse window (the single one in single browse),
  // opening one when there is none; null when nothing could hold it.
  CJwDoc* LoadIntoBrowseWindow(const QString& path);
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

  // BrowserHost
  int BrowseMode() const override;
  unsigned ExtensionFilter() const override;
  void LoadIntoBrowseWindow(const std::string& path) override;
  void ShowFoundText(const std::string& path, const DrawingText& text) override;
  void OpenContainer(const std::string& path) override;
  void OpenInEditMode(const std::string& path) override;
  void ShowBrowsePage(int step) override;

 protected:
  // The grid follows the area: resized or maximised, it fills it again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void GoToFavouriteFolder(int slot);
  void AddFavouriteFolder();
  void OrganiseFavouriteFolders();
  // Puts every grid window at its cell again (after the MDI area was resized).
  void LayOutBrowseGrid();

  CMainFrame& frame_;
  CTARVOApp& app_;
  QMdiArea& area_;
  CWorkspaceBar* workspace_ = nullptr;
  std::unique_ptr<MdiDocumentWindows> documentWindows_;
  std::unique_ptr<BrowseWindows> windows_;
};

}  // namespace tarvo
