// The main frame's control bars, status bar and menus.
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include "core/browser/FileListView.h"
#include "core/model/CommandIds.h"
#include "core/shell/BarRows.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/ToolBarLayout.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/drawprops/PropertySetMenu.h"
#include "gui/pages/PageListBox.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/OutOfMemoryGuard.h"
#include "platform/LocalThumbnailFiles.h"
#include "platform/QSettingsStore.h"

namespace tarvo {

using namespace commands;

namespace {

// Wide enough for the tabs and a drawing's name; the saved layout keeps the user's width.
constexpr int kDefaultWorkspaceBarWidth = 260;

}  // namespace

void CMainFrame::CreateBars() {
  CreatePageList();
  const auto* settingsFile = dynamic_cast<const QSettingsStore*>(&app_.Settings());
  workspaceBar_ = new CWorkspaceBar(
      {&app_.Folders(), this, &app_.Messages(), &app_.Settings(), &app_.Codec(),
       settingsFile != nullptr ? settingsFile->FileName().toStdString() : std::string(), UserThumbnailRoot()},
      *pageList_, *actions_, this);
  workspaceBar_->SetListViewState(FileListView::Read(app_.Settings()));
  workspaceBar_->SetPageSetsAppender([this](QMenu& menu, bool shiftHeld) {
    RunWithinMemory(app_.Messages(), [&] { AppendFavouritePageSets(menu, shiftHeld); });
  });
  connect(workspaceBar_, &CWorkspaceBar::CommandChosen, this, &CMainFrame::OnCommand);

  standardBar_ = actions_->BuildToolBar(QStringLiteral("標準"), kViewStandardBar, StandardToolBarButtons(), this);
  multiWindowBar_ =
      actions_->BuildToolBar(QStringLiteral("ﾏﾙﾁｳｨﾝﾄﾞｳ"), kMultiWindowBarId, MultiWindowToolBarButtons(), this);
  groupBar_ = new CLayerToolBar(LayerBarKind::Group, this);
  layerBar_ = new CLayerToolBar(LayerBarKind::Layer, this);
  connect(groupBar_, &CLayerToolBar::CommandPressed, this, &CMainFrame::OnCommand);
  connect(layerBar_, &CLayerToolBar::CommandPressed, this, &CMainFrame::OnCommand);

  addDockWidget(Qt::LeftDockWidgetArea, workspaceBar_);
  resizeDocks({workspaceBar_}, {kDefaultWorkspaceBarWidth}, Qt::Horizontal);
  DockToolBars({standardBar_, groupBar_, layerBar_, multiWindowBar_});

  drawPropertyMenu_ = new QMenu(this);
  drawPropertyMenu_->setObjectName(QString::number(kDrawProperties));
  ListPropertySetsIn(drawPropertyMenu_);
  qobject_cast<QToolButton*>(standardBar_->widgetForAction(actions_->Action(kDrawProperties)))
      ->setMenu(drawPropertyMenu_);
}

void CMainFrame::DockToolBars(const QList<QToolBar*>& bars) {
  std::vector<int> widths;
  for (const QToolBar* bar : bars) widths.push_back(bar->sizeHint().width());
  const std::vector<int> rows = BarRows(widths, width());
  for (qsizetype i = 0; i < bars.size(); ++i) {
    if (i > 0 && rows[static_cast<std::size_t>(i)] != rows[static_cast<std::size_t>(i - 1)])
      addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bars[i]);
  }
}

void CMainFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QString::number(kViewStatusBar));
  const std::pair<int, const char*> panes[] = {
      {kScalePane, shelltexts::kScalePaneText}, {kOutputZoomPane, shelltexts::kOutputZoomPaneText},
      {kKanaPane, shelltexts::kKanaPaneText},   {kCapsLockPane, shelltexts::kCapsPaneText},
      {kNumLockPane, shelltexts::kNumPaneText}, {kScrollLockPane, shelltexts::kScrollPaneText}};
  for (const auto& [id, text] : panes) {
    auto* pane = new QLabel(bar);
    const QString initial = QString::fromUtf8(text);
    pane->setObjectName(QString::number(id));
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // The resource text sets the width; the lock panes stay blank while their key is off.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(initial) + 12);
    if (id == 59143 || id == 59144) pane->setText(initial);
    bar->addPermanentWidget(pane);
    panes_.insert(id, pane);
  }
}

void CMainFrame::CreateMenus() {
  for (int i = 0; i < commands::kRecentFileCount; ++i) recentActions_.push_back(actions_->Action(kRecentFileFirst + i));
  auto* none = new QAction(QString::fromUtf8(shelltexts::kRecentFilesEmpty), this);
  none->setObjectName(QStringLiteral("RecentFilesEmpty"));
  none->setEnabled(false);
  recentActions_.push_back(none);
  for (const MenuEntry& popup : MainMenuLayout(MainMenu::Frame))
    frameMenus_.push_back(actions_->BuildMenu(popup, this, recentActions_));
  for (const MenuEntry& popup : MainMenuLayout(MainMenu::Document))
    documentMenus_.push_back(actions_->BuildMenu(popup, this, recentActions_));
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
  browseModeMenu_ = actions_->BuildMenu(ContextMenuPopup(kBrowseModePopup), this, {});
  toolBarMenu_ = actions_->BuildMenu(ContextMenuPopup(kToolBarPopup), this, {});
  toolBarMenu_->setObjectName(QStringLiteral("ToolBarMenu"));
  qobject_cast<QToolButton*>(multiWindowBar_->widgetForAction(actions_->Action(kSingleBrowse)))
      ->setMenu(browseModeMenu_);
  for (int toggle : {kViewStandardBar, kViewStatusBar, kToggleMultiWindowBar, kToggleLayerBar, kToggleLayerGroupBar,
                     kToggleWorkspaceBar, kSingleExpand, kFullScreen, kDetailsView, kThumbnailView}) {
    actions_->Action(toggle)->setCheckable(true);
  }
  // The drawing view takes its zoom keys itself, so that the file list and the
  // folder tree keep theirs (+ and - open and close a folder there): the menu
  // only shows them.
  for (int zoom : {kZoomIn, kZoomOut, kZoomWholePaper}) actions_->Action(zoom)->setShortcutContext(Qt::WidgetShortcut);
  // The same for the page keys, which would take PageUp and PageDown from the
  // file list and the tree; with Ctrl they page from anywhere in the window.
  for (int page : {kPreviousDocument, kNextDocument}) actions_->Action(page)->setShortcutContext(Qt::WidgetShortcut);
  for (const std::pair<Qt::Key, int>& page : {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, +1}}) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ControlModifier | page.first), this);
    connect(shortcut, &QShortcut::activated, this, [this, step = page.second] { OnPageKey(step); });
  }
  for (int filter = kExtensionFilterFirst; filter <= kExtensionFilterLast; ++filter) {
    actions_->Action(filter)->setCheckable(true);
  }
  actions_->Action(kEditMode)->setCheckable(true);
  // Only a program installed from a distribution folder can remove itself;
  // a packaged one is removed by the package manager.
  actions_->Action(kUninstall)->setVisible(app_.IsUserInstallation());
  for (int mode = kSingleBrowse; mode <= kMultiBrowseLast; ++mode) actions_->Action(mode)->setCheckable(true);
  for (QMenu* menu : frameMenus_ + documentMenus_)
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
  ShowMenuBarFor(false);
  RefreshRecentFiles();
}

void CMainFrame::ShowMenuBarFor(bool documentActive) {
  menuBar()->clear();
  for (QMenu* menu : documentActive ? documentMenus_ : frameMenus_) menuBar()->addMenu(menu);
}

void CMainFrame::RefreshRecentFiles() {
  const std::vector<std::string>& files = app_.RecentFiles().Files();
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

void CMainFrame::ListWindowsIn(QMenu* menu, QAction* marker) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu, marker] {
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = actions.indexOf(marker) + 1; i < actions.size(); ++i) delete actions[i];
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    marker->setVisible(!windows.isEmpty());
    for (qsizetype i = 0; i < windows.size(); ++i) {
      QMdiSubWindow* window = windows[i];
      const std::string text = NumberedMenuText(static_cast<std::size_t>(i), window->windowTitle().toStdString());
      QAction* item = menu->addAction(QString::fromStdString(text));
      item->setCheckable(true);
      item->setChecked(window == mdi_->currentSubWindow());
      connect(item, &QAction::triggered, window, [this, window] { mdi_->setActiveSubWindow(window); });
    }
  });
}

QMenu* CMainFrame::DrawPropertyDropDown() {
  emit drawPropertyMenu_->aboutToShow();
  return drawPropertyMenu_;
}

void CMainFrame::ListPropertySetsIn(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this,
          [this, menu] { FillPropertySetMenu(*menu, PropertySetStore(app_.Settings(), app_.Codec())); });
  connect(menu, &QMenu::triggered, this, [this](QAction* chosen) { OnCommand(CommandIdOf(chosen)); });
}

}  // namespace tarvo
