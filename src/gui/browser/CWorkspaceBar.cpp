#include "gui/browser/CWorkspaceBar.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/browser/BrowserTexts.h"
#include "core/browser/FavouriteFolders.h"
#include "core/browser/WorkspaceLayout.h"
#include "core/model/CommandIds.h"
#include "core/shell/MenuLayout.h"
#include "gui/browser/BrowserIcons.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CShellFolderTree.h"
#include "gui/browser/FileListModel.h"
#include "gui/browser/FileSearchField.h"
#include "gui/browser/FolderPane.h"
#include "gui/browser/ThumbnailFileList.h"
#include "gui/browser/ThumbnailPictures.h"
#include "gui/browser/WorkspaceTitleBar.h"
#include "gui/widgets/CommandActions.h"

namespace tarvo {
namespace {

// Tabs of a fixed width (80 pixels, or an equal share of a narrow bar) that
// report a right click.
class WorkspaceTabBar final : public QTabBar {
  Q_OBJECT

 public:
  using QTabBar::QTabBar;

 signals:
  void ContextMenuWanted(const QPoint& globalPosition, int tab);

 protected:
  QSize tabSizeHint(int) const override {
    const int tabControlWidth = parentWidget() != nullptr ? parentWidget()->width() : width();
    const int height = std::max(kWorkspaceTabHeight + 4, fontMetrics().height() + 8);
    return {std::max(WorkspaceTabWidth(tabControlWidth, std::max(count(), 1)), 1), height};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  // The tabs share whatever width the bar has: they never hold it wider.
  QSize minimumSizeHint() const override { return {0, QTabBar::minimumSizeHint().height()}; }
  void contextMenuEvent(QContextMenuEvent* event) override {
    // The tab under the pointer becomes the selected one first; from the
    // keyboard the menu opens at the tab control's corner.
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    int tab = byMouse ? tabAt(event->pos()) : currentIndex();
    if (tab < 0) tab = currentIndex();
    setCurrentIndex(tab);
    emit ContextMenuWanted(byMouse ? event->globalPos() : mapToGlobal(QPoint(5, 5)), tab);
    event->accept();
  }
};

// Narrow margins inside a tab, so that a tab's image and text fit its 80 pixels.
class NarrowTabStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 6;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// The tab control re-measures its tabs when its width changes.
class WorkspaceTabs final : public QTabWidget {
 public:
  explicit WorkspaceTabs(QWidget* parent) : QTabWidget(parent) {
    auto* bar = new WorkspaceTabBar(this);
    bar->setObjectName(QStringLiteral("WorkspaceTabBar"));
    bar->setExpanding(false);
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideRight);
    bar->setFocusPolicy(Qt::NoFocus);  // the tab control never takes the focus
    auto* style = new NarrowTabStyle;
    style->setParent(bar);
    bar->setStyle(style);
    setTabBar(bar);
  }
  WorkspaceTabBar* Bar() const { return static_cast<WorkspaceTabBar*>(tabBar()); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTabWidget::resizeEvent(event);
    // Asking the bar to lay out again makes it take the new tab size.
    tabBar()->setIconSize(tabBar()->iconSize());
    tabBar()->updateGeometry();
  }
};

}  // namespace

CWorkspaceBar::CWorkspaceBar(const WorkspaceServices& services, QWidget& pageList, CommandActions& actions,
                             QWidget* parent)
    : QDockWidget(QString::fromUtf8(browsertexts::kWorkspaceTitle), parent),
      services_(services),
      actions_(actions),
      list_(std::make_unique<FileList>(*services.folders, *services.host, *services.prompts)),
      tree_(std::make_unique<FolderTree>(*services.folders, *list_, *services.prompts)),
      pageList_(pageList) {
  setObjectName(QString::number(commands::kWorkspaceBarId));
  setTitleBarWidget(new WorkspaceTitleBar(*this));
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  setMinimumWidth(kMinimumWorkspaceBarWidth);

  auto* tabs = new WorkspaceTabs(this);
  tabs_ = tabs;
  tabs_->setObjectName(QStringLiteral("1003"));

  treeView_ = new CShellFolderTree(*tree_, nullptr);
  listView_ = new CShellFileList(*list_, *services.folders, nullptr);
  auto* pictures = new ThumbnailPictures(services.settingsFile, services.thumbnailRoot, this);
  thumbnailView_ = new ThumbnailFileList(*list_, listView_->Model(), *listView_->selectionModel(), *pictures, nullptr);
  listViews_ = new QStackedWidget(nullptr);
  listViews_->addWidget(listView_);
  listViews_->addWidget(thumbnailView_);
  // The search field stands above the list, in the lower part of the pane.
  auto* listSide = new QWidget;
  auto* listLayout = new QVBoxLayout(listSide);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(0);
  searchField_ = new FileSearchField(*list_, *services.folders, *services.codec, listSide);
  listLayout->addWidget(searchField_);
  listLayout->addWidget(listViews_);
  connect(listView_->model(), &QAbstractItemModel::modelReset, searchField_, &FileSearchField::ListFilled);
  connect(searchField_, &FileSearchField::DownFromField, this,
          [this] { ShownListView().setFocus(Qt::TabFocusReason); });
  folderPane_ = new FolderPane(treeView_, listSide, nullptr);
  projectTree_ = new CProjectTree(*services.codec, *services.prompts, nullptr);
  for (QWidget* pane :
       std::initializer_list<QWidget*>{treeView_, listView_, thumbnailView_, listViews_, projectTree_, &pageList_}) {
    pane->setMinimumWidth(0);
  }
  tabs_->addTab(folderPane_, WorkspaceTabImage(0), QString::fromUtf8(browsertexts::kFolderTab));
  tabs_->addTab(projectTree_, WorkspaceTabImage(1), QString::fromUtf8(browsertexts::kProjectTab));
  tabs_->addTab(&pageList_, WorkspaceTabImage(2), QString::fromUtf8(browsertexts::kPageTab));
  connect(tabs->Bar(), &WorkspaceTabBar::ContextMenuWanted, this, &CWorkspaceBar::ShowTabMenu);
  // The tab control stands 4 pixels inside the bar on each side. Neither the
  // tabs nor the panes (with their frames and scroll bars) hold the bar
  // wider: its edge drag may make it as narrow as it allows.
  auto* holder = new QWidget(this);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(kWorkspaceTabInset, kWorkspaceTabInset, kWorkspaceTabInset, kWorkspaceTabInset);
  layout->addWidget(tabs_);
  for (QWidget* widget : {static_cast<QWidget*>(holder), static_cast<QWidget*>(tabs_)}) {
    widget->setSizePolicy(QSizePolicy::Ignored, widget->sizePolicy().verticalPolicy());
  }
  setWidget(holder);

  tree_->RebuildTree();
}

CWorkspaceBar::~CWorkspaceBar() {
  // The views observe the tree and the list: they go first.
  delete widget();
}

QAbstractItemView& CWorkspaceBar::ShownListView() {
  return listViews_->currentWidget() == thumbnailView_ ? static_cast<QAbstractItemView&>(*thumbnailView_)
                                                       : static_cast<QAbstractItemView&>(*listView_);
}

FileListView CWorkspaceBar::ListViewState() const {
  return {listViews_->currentWidget() == thumbnailView_ ? FileListViewMode::Thumbnails : FileListViewMode::Details,
          thumbnailView_->Pixels()};
}

void CWorkspaceBar::SetListViewState(const FileListView& state) {
  thumbnailView_->SetPixels(state.thumbnailPixels);
  QWidget* shown = state.mode == FileListViewMode::Thumbnails ? static_cast<QWidget*>(thumbnailView_) : listView_;
  if (listViews_->currentWidget() != shown) {
    // The keys follow the files from one view to the other.
    const bool hadFocus = listViews_->currentWidget()->hasFocus();
    listViews_->setCurrentWidget(shown);
    if (hadFocus) shown->setFocus();
    const QModelIndex current = listView_->currentIndex();
    if (current.isValid()) static_cast<QAbstractItemView*>(shown)->scrollTo(current);
  }
  thumbnailView_->SetActive(shown == thumbnailView_);
}

QMenu* CWorkspaceBar::TabMenu(int tab, bool shiftHeld) {
  QMenu* menu = actions_.BuildMenu(ContextMenuPopup(tab), this, {});
  menu->setObjectName(QStringLiteral("TabMenu%1").arg(tab));
  if (tab == 0) {
    const auto favourites = FavouriteFolders(*services_.settings).MenuItems(tree_->GetCurrentFolderPath());
    if (!favourites.empty()) menu->addSeparator();
    for (const FavouriteMenuItem& item : favourites) {
      QAction* action = menu->addAction(QString::fromStdString(item.text));
      action->setData(item.commandId);
      action->setObjectName(QString::number(item.commandId));
      action->setCheckable(true);
      action->setChecked(item.checked);
      connect(action, &QAction::triggered, this, [this, id = item.commandId] { emit CommandChosen(id); });
    }
  }
  if (tab == 2 && appendPageSets_) appendPageSets_(*menu, shiftHeld);
  return menu;
}

void CWorkspaceBar::ShowTabMenu(const QPoint& globalPosition, int tab) {
  const bool shiftHeld = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
  std::unique_ptr<QMenu> menu(TabMenu(tab, shiftHeld));
  menu->exec(globalPosition);
}

void CWorkspaceBar::contextMenuEvent(QContextMenuEvent* event) {
  // The bar itself, outside its controls, has no menu.
  event->accept();
}

}  // namespace tarvo

#include "CWorkspaceBar.moc"
