#pragma once
// The main frame's menus: the menu bar of the frame alone or of a drawing
// document, the recent files, the window lists, the property set menus and
// the drop-downs of the tool bars' buttons, and how the commands' actions
// behave (checkable, where their keys apply, the uninstall item).
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QObject>

#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"
#include "core/shell/RecentFileList.h"
#include "gui/shell/FrameControlBars.h"
#include "gui/widgets/CommandActions.h"

namespace tarvo {

struct FrameMenuServices {
  const RecentFileList& recentFiles;
  SettingsStore& settings;
  const TextCodec& codec;
  // The Help menu offers the uninstall only to a program installed from a distribution folder.
  bool userInstallation;
};

class FrameMenus final : public QObject {
  Q_OBJECT
 public:
  FrameMenus(QMainWindow& frame, QMdiArea& area, CommandActions& actions, FrameControlBars& bars,
             const FrameMenuServices& services);

  void ShowMenuBarFor(bool documentActive);
  void RefreshRecentFiles();
  // The drop-down of button kDrawProperties, filled anew from the stored set titles.
  QMenu* DrawPropertyDropDown();
  QMenu* BrowseModeDropDown() const { return browseModeMenu_; }
  QMenu* ToolBarMenu() const { return toolBarMenu_; }

 signals:
  // A menu of the menu bar opens: its items want their states now.
  void MenuOpening();
  // A property set was chosen from a set menu.
  void CommandChosen(int id);

 private:
  // Lists the property set titles in menu each time it opens; choosing one applies it.
  void ListPropertySetsIn(QMenu* menu);
  // Lists the open windows after the marker each time menu opens, the
  // active one checked; choosing one activates it.
  void ListWindowsIn(QMenu* menu, QAction* marker);
  void SetUpActions(CommandActions& actions, bool userInstallation);

  QMainWindow& frame_;
  QMdiArea& area_;
  FrameMenuServices services_;
  QList<QAction*> recentActions_;
  QList<QMenu*> frameMenus_, documentMenus_;
  QMenu* drawPropertyMenu_ = nullptr;
  QMenu* browseModeMenu_ = nullptr;
  QMenu* toolBarMenu_ = nullptr;
};

}  // namespace tarvo
