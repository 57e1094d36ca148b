#pragma once
// The application's main window: the MDI area with the drawing windows, and
// the parts it wires around it, one job each (control bars, menus, status
// bar, window state, browsing, pages, the active document's commands, the
// project tree, the Help windows). It routes every command to the part or
// window that carries it out, and takes the commands the documents send.
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <optional>

#include "core/document/CJwDoc.h"
#include "core/platform/FrameServices.h"
#include "gui/shell/FrameBrowsing.h"
#include "gui/shell/FrameControlBars.h"
#include "gui/shell/FrameDocumentCommands.h"
#include "gui/shell/FrameHelp.h"
#include "gui/shell/FrameMenus.h"
#include "gui/shell/FrameProjectTree.h"
#include "gui/shell/FrameStatusBar.h"
#include "gui/shell/FrameWindowState.h"
#include "gui/widgets/CommandActions.h"

class QMdiSubWindow;

namespace tarvo {

class CTARVOApp;
class CommandTarget;
class FramePages;

class CMainFrame : public QMainWindow, public MainWindowCommands {
  Q_OBJECT
 public:
  CMainFrame(CTARVOApp& app, bool restoreWindowState);
  ~CMainFrame() override;

  QMdiArea& MdiArea() { return *mdi_; }
  CJwDoc* ActiveDocument() const;
  // Shows the frame with the show command the restored placement asks for.
  void ShowAsStarted();
  // Runs a command as its menu item or button would; a command that runs out
  // of memory stops with a message and leaves the documents open.
  void OnCommand(int id);
  // Brings every menu item, button and status pane up to date now.
  void UpdateCommandUI();

  CommandActions& Actions() { return *actions_; }
  // The tool bars, the layer bars and the workspace bar.
  FrameControlBars& Bars() { return *bars_; }
  FrameMenus& Menus() { return *menus_; }
  FrameStatusBar& Status() { return *status_; }
  // The project tree as the documents keep it.
  FrameProjectTree& Projects() { return *projects_; }
  // The page list of the active drawing document and the page commands.
  FramePages& Pages() { return *pages_; }

  // The browse windows, their grid and the browser's commands.
  FrameBrowsing& Browser() { return *browser_; }

  // MainWindowCommands
  void SendCommand(int commandId) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::optional<CommandState> FrameCommandState(int id) const;
  // The work of an enabled command, by its id.
  void RunCommand(int id);
  CommandTarget* ActiveTarget() const;
  void OnWindowActivated(QMdiSubWindow* window);
  // The caption names the active window's document (FrameTitle).
  void UpdateFrameTitle();

  CTARVOApp& app_;
  FrameWindowState windowState_;
  FrameHelp help_;
  QMdiArea* mdi_ = nullptr;
  CommandActions* actions_ = nullptr;
  std::unique_ptr<FrameBrowsing> browser_;
  FramePages* pages_ = nullptr;
  FrameControlBars* bars_ = nullptr;
  FrameMenus* menus_ = nullptr;
  std::unique_ptr<FrameDocumentCommands> documentCommands_;
  std::unique_ptr<FrameStatusBar> status_;
  QTimer idleTimer_;
  // Runs UpdateFrameTitle once the window area has settled a title or state change.
  QTimer titleTimer_;
  std::unique_ptr<FrameProjectTree> projects_;
};

}  // namespace tarvo
