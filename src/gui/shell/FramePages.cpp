/*
 * Ties the page list, its context menu and the favourite page sets to whichever drawing document
 * is active in the frame. CommandStateOf decides both whether a command belongs here and whether
 * it is enabled, and RunCommand takes that answer before it touches the document. The active
 * document is asked for anew at each use instead of being stored. FollowPagesOf holds one
 * connection to a view at a time, whose signal leads to Refill.
 */
#include "gui/shell/FramePages.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>

#include "core/model/CommandIds.h"
#include "core/pages/DocumentPages.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageMenus.h"
#include "core/pages/PageTexts.h"
#include "gui/pages/OrganiseFavouritePagesDialog.h"
#include "gui/pages/PageListBox.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/CJwView.h"
#include "gui/views/DrawingWindowFactory.h"
#include "gui/widgets/CommandActions.h"

namespace tarvo {

using namespace commands;

FramePages::FramePages(CMainFrame& frame, CTARVOApp& app, CommandActions& actions)
    : QObject(&frame),
      frame_(frame),
      app_(app),
      list_(new PageListBox(app.Codec(), &frame)),
      listMenu_(actions.BuildMenu(PageListContextMenu(), &frame, {})) {
  listMenu_->setObjectName(QString::number(kPageListContextMenu));
  connect(list_, &PageListBox::PageChosen, this, [this](int index) {
    // A choice puts the page into effect in the active drawing window.
    if (CJwDoc* document = frame_.ActiveDocument()) ApplyPage(*document, index, true);
  });
  connect(list_, &PageListBox::ContextMenuWanted, this, [this](const QPoint& at) {
    // The popup shows the actions as they stand, so their states are brought up to date first.
    frame_.UpdateCommandUI();
    listMenu_->popup(at);
  });
}

void FramePages::FollowPagesOf(QMdiSubWindow* window) {
  // Only one view is followed at a time; otherwise the view left behind would go on refilling the
  // list.
  disconnect(pagesChanged_);
  if (auto* view = window != nullptr ? ViewOfWindow(window) : nullptr) {
    pagesChanged_ = connect(view, &CJwView::PagesChanged, this, &FramePages::Refill);
  }
  // Refill asks the frame for its active document and not for window's, so the frame must already
  // count that document as active.
  Refill();
}

void FramePages::Refill() {
  if (app_.State().runEmbedded) return;
  const CJwDoc* document = frame_.ActiveDocument();
  list_->Refill(document != nullptr ? &document->Pages() : nullptr);
}

void FramePages::AppendFavouritePageSets(QMenu& menu, bool shiftHeld) {
  FavouritePageStore& sets = app_.PageSets();
  if (shiftHeld) {
    app_.Messages().Show(pagetexts::kSetFolderNotice + sets.Folder(), PromptButtons::Ok, PromptIcon::Information);
  }
  std::vector<std::string> names;
  for (const std::string& name : sets.MenuNames()) names.push_back(app_.Codec().ToUtf8(name));
  const std::vector<FavouriteSetItem> items = FavouriteSetItems(names);
  if (!items.empty()) menu.addSeparator();
  for (const FavouriteSetItem& item : items) {
    QAction* action = menu.addAction(QString::fromStdString(item.text));
    action->setData(item.id);
    action->setObjectName(QString::number(item.id));
    // The id is captured by value, since item is gone by the time the action is triggered.
    connect(action, &QAction::triggered, this, [this, id = item.id] { frame_.OnCommand(id); });
  }
}

std::optional<CommandState> FramePages::CommandStateOf(int id) const {
  if (IsPageCommand(id)) return PageCommandState(frame_.ActiveDocument(), id);
  if (id == kAddFavouritePages) return FavouritePageStore::SaveState(frame_.ActiveDocument());
  if (FavouriteSetOfCommand(id) >= 0) return CommandState{frame_.ActiveDocument() != nullptr, false};
  if (id == kOrganiseFavouritePages) return CommandState{true, false};
  return std::nullopt;
}

bool FramePages::RunCommand(int id) {
  const auto state = CommandStateOf(id);
  if (!state) return false;
  // A disabled command still belongs here, so it counts as handled although nothing runs.
  if (!state->enabled) return true;
  if (id == kOrganiseFavouritePages) {
    OrganiseFavouritePagesDialog dialog(app_.PageSets(), app_.Messages(), &frame_);
    dialog.exec();
    return true;
  }
  // The dereference rests on the check above: a state must not be enabled without a document, as
  // the one for the favourite sets shows. Organising the sets needs no document and has returned
  // already.
  CJwDoc& document = *frame_.ActiveDocument();
  if (IsPageCommand(id)) {
    const std::vector<int> selected = list_->SelectedIndices();
    RunPageCommand(document, id, selected, {&app_.Messages(), &app_.PageDialogBoxes(), &app_.Codec()});
  } else if (id == kAddFavouritePages) {
    app_.PageSets().SaveAsSet(document, app_.Messages(), app_.PageDialogBoxes());
  } else {
    // Shift is read when the command runs, apart from the shiftHeld the menu was filled with.
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    app_.PageSets().LoadSet(document, FavouriteSetOfCommand(id), shift, app_.Messages());
  }
  return true;
}

}  // namespace tarvo
