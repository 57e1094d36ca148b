#include "gui/shell/FrameMenus.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>

#include "core/model/CommandIds.h"
#include "core/shell/MenuLayout.h"
#include "core/shell/ShellTexts.h"
#include "gui/drawprops/PropertySetMenu.h"

namespace tarvo {

using namespace commands;

FrameMenus::FrameMenus(QMainWindow& frame, QMdiArea& area, CommandActions& actions, FrameControlBars& bars,
                       const FrameMenuServices& services)
    : QObject(&frame), frame_(frame), area_(area), services_(services) {
  drawPropertyMenu_ = new QMenu(&frame);
  drawPropertyMenu_->setObjectName(QString::number(kDrawProperties));
  ListPropertySetsIn(drawPropertyMenu_);
  qobject_cast<QToolButton*>(bars.StandardBar().widgetForAction(actions.Action(kDrawProperties)))
      ->setMenu(drawPropertyMenu_);

  for (int i = 0; i < commands::kRecentFileCount; ++i) recentActions_.push_back(actions.Action(kRecentFileFirst + i));
  auto* none = new QAction(QString::fromUtf8(shelltexts::kRecentFilesEmpty), &frame);
  none->setObjectName(QStringLiteral("RecentFilesEmpty"));
  none->setEnabled(false);
  recentActions_.push_back(none);
  for (const MenuEntry& popup : MainMenuLayout(MainMenu::Frame))
    frameMenus_.push_back(actions.BuildMenu(popup, &frame, recentActions_));
  for (const MenuEntry& popup : MainMenuLayout(MainMenu::Document))
    documentMenus_.push_back(actions.BuildMenu(popup, &frame, recentActions_));
  for (QMenu* menu : documentMenus_) {
    for (QMenu* sets : menu->findChildren<QMenu*>(QString::fromLatin1(kPropertySetMenuName))) ListPropertySetsIn(sets);
  }
  for (QMenu* menu : frameMenus_ + documentMenus_) {
    QList<QMenu*> popups = menu->findChildren<QMenu*>();
    popups.push_back(menu);
    for (QMenu* popup : popups) {
      for (QAction* marker : popup->actions()) {
        if (marker->objectName() == QLatin1String(kWindowListName)) ListWindowsIn(popup, marker);
      }
    }
  }
  browseModeMenu_ = actions.BuildMenu(ContextMenuPopup(kBrowseModePopup), &frame, {});
  toolBarMenu_ = actions.BuildMenu(ContextMenuPopup(kToolBarPopup), &frame, {});
  toolBarMenu_->setObjectName(QStringLiteral("ToolBarMenu"));
  qobject_cast<QToolButton*>(bars.MultiWindowBar().widgetForAction(actions.Action(kSingleBrowse)))
      ->setMenu(browseModeMenu_);
  SetUpActions(actions, services.userInstallation);
  for (QMenu* menu : frameMenus_ + documentMenus_) connect(menu, &QMenu::aboutToShow, this, &FrameMenus::MenuOpening);
  ShowMenuBarFor(false);
  RefreshRecentFiles();
}

void FrameMenus::SetUpActions(CommandActions& actions, bool userInstallation) {
  for (int toggle : {kViewStandardBar, kViewStatusBar, kToggleMultiWindowBar, kToggleLayerBar, kToggleLayerGroupBar,
                     kToggleWorkspaceBar, kSingleExpand, kFullScreen, kDetailsView, kThumbnailView}) {
    actions.Action(toggle)->setCheckable(true);
  }
  // The drawing view takes its zoom keys itself, so that the file list and the
  // folder tree keep theirs (+ and - open and close a folder there): the menu
  // only shows them.
  for (int zoom : {kZoomIn, kZoomOut, kZoomWholePaper}) actions.Action(zoom)->setShortcutContext(Qt::WidgetShortcut);
  // The same for the page keys, which would take PageUp and PageDown from the
  // file list and the tree; with Ctrl they page from anywhere in the window.
  for (int page : {kPreviousDocument, kNextDocument}) actions.Action(page)->setShortcutContext(Qt::WidgetShortcut);
  for (int filter = kExtensionFilterFirst; filter <= kExtensionFilterLast; ++filter) {
    actions.Action(filter)->setCheckable(true);
  }
  actions.Action(kEditMode)->setCheckable(true);
  // Only a program installed from a distribution folder can remove itself;
  // a packaged one is removed by the package manager.
  actions.Action(kUninstall)->setVisible(userInstallation);
  for (int mode = kSingleBrowse; mode <= kMultiBrowseLast; ++mode) actions.Action(mode)->setCheckable(true);
}

void FrameMenus::ShowMenuBarFor(bool documentActive) {
  frame_.menuBar()->clear();
  for (QMenu* menu : documentActive ? documentMenus_ : frameMenus_) frame_.menuBar()->addMenu(menu);
}

void FrameMenus::RefreshRecentFiles() {
  const std::vector<std::string>& files = services_.recentFiles.Files();
  for (int i = 0; i < commands::kRecentFileCount; ++i) {
    QAction* action = recentActions_[i];
    const bool used = static_cast<std::size_t>(i) < files.size();
    action->setVisible(used);
    if (!used) continue;
    action->setText(QString::fromStdString(RecentFileList::MenuText(static_cast<std::size_t>(i), files[i])));
    action->setStatusTip(QString::fromStdString(files[i]));
  }
  recentActions_.back()->setVisible(files.empty());
}

void FrameMenus::ListWindowsIn(QMenu* menu, QAction* marker) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu, marker] {
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = actions.indexOf(marker) + 1; i < actions.size(); ++i) delete actions[i];
    const QList<QMdiSubWindow*> windows = area_.subWindowList();
    marker->setVisible(!windows.isEmpty());
    for (qsizetype i = 0; i < windows.size(); ++i) {
      QMdiSubWindow* window = windows[i];
      const std::string text = NumberedMenuText(static_cast<std::size_t>(i), window->windowTitle().toStdString());
      QAction* item = menu->addAction(QString::fromStdString(text));
      item->setCheckable(true);
      item->setChecked(window == area_.currentSubWindow());
      connect(item, &QAction::triggered, window, [this, window] { area_.setActiveSubWindow(window); });
    }
  });
}

QMenu* FrameMenus::DrawPropertyDropDown() {
  emit drawPropertyMenu_->aboutToShow();
  return drawPropertyMenu_;
}

void FrameMenus::ListPropertySetsIn(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this,
          [this, menu] { FillPropertySetMenu(*menu, PropertySetStore(services_.settings, services_.codec)); });
  connect(menu, &QMenu::triggered, this, [this](QAction* chosen) { emit CommandChosen(CommandIdOf(chosen)); });
}

}  // namespace tarvo
