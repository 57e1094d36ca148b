/*
 * Makes one QAction per command id and hands the same object to each menu and tool bar that lists
 * the command, so enabling, checking or renaming it once changes it wherever it appears. The
 * layout builders take command entries from Action, which creates them on demand. A triggered
 * action comes out as the Triggered signal with its id; the id is also stored as the action's
 * data, where CommandIdOf reads it back.
 */
#include "gui/widgets/CommandActions.h"

#include <QToolButton>

#include "core/shell/CommandTexts.h"
#include "core/shell/ToolBarLayout.h"
#include "gui/widgets/ToolBarIcons.h"

namespace tarvo {

CommandActions::CommandActions(QObject* parent) : QObject(parent) {}

// A missing key gives null from value, which leads to creation. An id without a CommandText still
// gets a working action, only without text, prompt or shortcut. The actions are children of this
// object, so menus and bars merely refer to them.
QAction* CommandActions::Action(int id) {
  if (QAction* existing = actions_.value(id)) return existing;
  auto* action = new QAction(this);
  action->setData(id);
  action->setObjectName(QString::number(id));
  if (const CommandText* text = FindCommandText(id)) {
    action->setText(QString::fromStdString(text->menuText));
    action->setStatusTip(QString::fromStdString(StatusPromptOf(text->prompt)));
    const std::string tip = ToolTipOf(text->prompt);
    if (!tip.empty()) action->setToolTip(QString::fromStdString(tip));
    if (!text->shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(text->shortcut)));
  }
  action->setIcon(ToolBarIcon(id));
  // The icon is meant for the tool bars, so menus show the text alone.
  action->setIconVisibleInMenu(false);
  connect(action, &QAction::triggered, this, [this, id] { emit Triggered(id); });
  actions_.insert(id, action);
  return action;
}

QMenu* CommandActions::BuildMenu(const MenuEntry& popup, QWidget* parent, const QList<QAction*>& recentFiles) {
  auto* menu = new QMenu(QString::fromStdString(popup.text), parent);
  Fill(*menu, popup.children, recentFiles);
  return menu;
}

QToolBar* CommandActions::BuildToolBar(const QString& title, int id, std::span<const int> buttons, QWidget* parent) {
  auto* bar = new QToolBar(title, parent);
  bar->setObjectName(QString::number(id));
  bar->setIconSize(QSize(16, 16));
  for (int button : buttons) {
    if (button == kSeparator) {
      bar->addSeparator();
      continue;
    }
    QAction* action = Action(button);
    bar->addAction(action);
    // The bar creates the button inside addAction, so it can be looked up only afterwards.
    // MenuButtonPopup gives the arrow its own part of the button; a press on the rest still
    // triggers the command.
    if (HasDropDown(button)) {
      auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
      tool->setPopupMode(QToolButton::MenuButtonPopup);
      tool->setObjectName(QString::number(button));
    }
  }
  return bar;
}

void CommandActions::Fill(QMenu& menu, const std::vector<MenuEntry>& entries, const QList<QAction*>& recentFiles) {
  for (const MenuEntry& entry : entries) {
    switch (entry.kind) {
      case MenuEntry::Kind::Command:
        menu.addAction(Action(entry.id));
        break;
      case MenuEntry::Kind::Separator:
        menu.addSeparator();
        break;
      case MenuEntry::Kind::Popup:
        // A nested popup recurses through BuildMenu with this menu as its parent, so deleting the
        // outermost menu deletes the whole tree.
        menu.addMenu(BuildMenu(entry, &menu, recentFiles));
        break;
      case MenuEntry::Kind::RecentFiles:
        menu.addActions(recentFiles);
        break;
      case MenuEntry::Kind::PropertySets:
        menu.addMenu(QString::fromStdString(entry.text))->setObjectName(QString::fromLatin1(kPropertySetMenuName));
        break;
      case MenuEntry::Kind::WindowList:
        menu.addSeparator()->setObjectName(QString::fromLatin1(kWindowListName));
        break;
    }
  }
}

// An action without data also gives 0, because toInt on an invalid QVariant returns 0.
int CommandIdOf(const QAction* action) { return action != nullptr ? action->data().toInt() : 0; }

void ApplyCommandState(QAction& action, const CommandState& state) {
  action.setEnabled(state.enabled);
  // setChecked emits toggled but not triggered, so showing a state does not run the command.
  if (action.isCheckable()) action.setChecked(state.checked);
}

}  // namespace tarvo
