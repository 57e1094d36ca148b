// The main frame's side of pages: the page list it shows for the active
// drawing document, the page list's context menu, and the page and
// favourite page commands routed to that document.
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

namespace tarvo {

using namespace commands;

void CMainFrame::CreatePageList() {
  pageList_ = new PageListBox(app_.Codec(), this);
  pageListMenu_ = actions_->BuildMenu(PageListContextMenu(), this, {});
  pageListMenu_->setObjectName(QString::number(kPageListContextMenu));
  connect(pageList_, &PageListBox::PageChosen, this, [this](int index) {
    // A choice puts the page into effect in the active drawing window.
    if (CJwDoc* document = ActiveDocument()) ApplyPage(*document, index, true);
  });
  connect(pageList_, &PageListBox::ContextMenuWanted, this, [this](const QPoint& at) {
    UpdateCommandUI();
    pageListMenu_->popup(at);
  });
}

void CMainFrame::FollowPagesOf(QMdiSubWindow* window) {
  disconnect(pagesChanged_);
  if (auto* view = window != nullptr ? ViewOfWindow(window) : nullptr) {
    pagesChanged_ = connect(view, &CJwView::PagesChanged, this, &CMainFrame::RefillPageList);
  }
  RefillPageList();
}

void CMainFrame::RefillPageList() {
  if (IsRunningEmbedded()) return;
  const CJwDoc* document = ActiveDocument();
  pageList_->Refill(document != nullptr ? &document->Pages() : nullptr);
}

void CMainFrame::AppendFavouritePageSets(QMenu& menu, bool shiftHeld) {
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
    connect(action, &QAction::triggered, this, [this, id = item.id] { OnCommand(id); });
  }
}

std::optional<CommandState> CMainFrame::PageCommandStateOf(int id) const {
  if (IsPageCommand(id)) return PageCommandState(ActiveDocument(), id);
  if (id == kAddFavouritePages) return FavouritePageStore::SaveState(ActiveDocument());
  if (FavouriteSetOfCommand(id) >= 0) return CommandState{ActiveDocument() != nullptr, false};
  if (id == kOrganiseFavouritePages) return CommandState{true, false};
  return std::nullopt;
}

bool CMainFrame::RunPageCommandOf(int id) {
  const auto state = PageCommandStateOf(id);
  if (!state) return false;
  if (!state->enabled) return true;
  if (id == kOrganiseFavouritePages) {
    OrganiseFavouritePagesDialog dialog(app_.PageSets(), app_.Messages(), this);
    dialog.exec();
    return true;
  }
  CJwDoc& document = *ActiveDocument();
  if (IsPageCommand(id)) {
    const std::vector<int> selected = pageList_->SelectedIndices();
    RunPageCommand(document, id, selected, {&app_.Messages(), &app_.PageDialogBoxes(), &app_.Codec()});
  } else if (id == kAddFavouritePages) {
    app_.PageSets().SaveAsSet(document, app_.Messages(), app_.PageDialogBoxes());
  } else {
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    app_.PageSets().LoadSet(document, FavouriteSetOfCommand(id), shift, app_.Messages());
  }
  return true;
}

}  // namespace tarvo
