#pragma once
// The main frame's side of pages: the page list it shows for the active
// drawing document, the page list's context menu, the favourite page sets of
// the Page tab's menu, and the page and favourite page commands routed to
// that document.
#include <QMenu>
#include <QObject>
#include <optional>

#include "core/model/CommandState.h"

class QMdiSubWindow;

namespace tarvo {

class CMainFrame;
class CTARVOApp;
class CommandActions;
class PageListBox;

class FramePages final : public QObject {
  Q_OBJECT
 public:
  FramePages(CMainFrame& frame, CTARVOApp& app, CommandActions& actions);

  PageListBox& List() { return *list_; }
  // The list follows the pages of the document in window from now on.
  void FollowPagesOf(QMdiSubWindow* window);
  // Shows the active document's pages again; not while running embedded.
  void Refill();
  // Appends the first 20 favourite page sets to menu as the Page tab lists
  // them; with Shift held, first says where the sets are written.
  void AppendFavouritePageSets(QMenu& menu, bool shiftHeld);
  // The page and favourite page commands; nothing for other commands.
  std::optional<CommandState> CommandStateOf(int id) const;
  // False for a command that is not the pages'.
  bool RunCommand(int id);

 private:
  CMainFrame& frame_;
  CTARVOApp& app_;
  PageListBox* list_;
  QMenu* listMenu_;
  QMetaObject::Connection pagesChanged_;
};

}  // namespace tarvo
