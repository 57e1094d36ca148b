#pragma once
// One QAction per command id, carrying its text, status prompt, tool tip and
// id, shared by the menus and the tool bars; and menus and tool bars built
// from the layouts.
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QToolBar>
#include <span>

#include "core/document/CJwDoc.h"
#include "core/shell/MenuLayout.h"

namespace tarvo {

// The object name of a menu that lists the property set titles.
inline constexpr char kPropertySetMenuName[] = "PropertySetMenu";
// The object name of the separator after which a menu lists the open windows.
inline constexpr char kWindowListName[] = "WindowList";

class CommandActions : public QObject {
  Q_OBJECT
 public:
  explicit CommandActions(QObject* parent);

  // The action of id, made on first use.
  QAction* Action(int id);
  QList<int> Ids() const { return actions_.keys(); }

  // A menu of entry's children; recent-file entries become recentFiles.
  QMenu* BuildMenu(const MenuEntry& popup, QWidget* parent, const QList<QAction*>& recentFiles);
  // A tool bar of the buttons (kSeparator between groups), named by its id;
  // a button with a drop-down gets a menu button named by its command.
  QToolBar* BuildToolBar(const QString& title, int id, std::span<const int> buttons, QWidget* parent);

 signals:
  void Triggered(int id);

 private:
  void Fill(QMenu& menu, const std::vector<MenuEntry>& entries, const QList<QAction*>& recentFiles);

  QHash<int, QAction*> actions_;
};

// The command id an action carries, or 0.
int CommandIdOf(const QAction* action);

// Enables the action by the update rule, and checks it when it is checkable.
void ApplyCommandState(QAction& action, const CommandState& state);

}  // namespace tarvo
