#include "gui/shell/CMainFrame.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QShowEvent>
#include <QStatusBar>

#include "core/model/CommandIds.h"
#include "core/shell/FrameContextMenu.h"
#include "core/shell/FrameTitle.h"
#include "core/shell/SettingsLayout.h"
#include "core/shell/ShellTexts.h"
#include "core/shell/WindowPlacement.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/MdiDocumentWindows.h"
#include "gui/views/DrawingWindowFactory.h"
#include "gui/widgets/ApplicationIcon.h"

namespace tarvo {
namespace {

ScreenRect RectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

ScreenRect FrameRectOf(const QWidget* widget) {
  if (widget == nullptr || !widget->isVisible()) return {};
  return RectOf(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()));
}

}  // namespace

CMainFrame::CMainFrame(CTARVOApp& app, bool restoreWindowState)
    : app_(app), actions_(new CommandActions(this)), showCommand_(kShowNormal) {
  setObjectName(QStringLiteral("CMainFrame"));
  setWindowTitle(QString::fromUtf8(shelltexts::kFrameTitle));
  setWindowIcon(ApplicationIcon());
  app_.State().extensionFilter =
      static_cast<unsigned>(app_.Settings().ReadInt(settings::kExtensionFilterSection, settings::kExtensionFilter, 1));
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MdiClient"));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  setAcceptDrops(true);
  ResetFirstRunSize();
  WatchFrameOnScreen();

  connect(actions_, &CommandActions::Triggered, this, &CMainFrame::OnCommand);
  // Ctrl+P prints through the print dialog without a menu item of its own.
  addAction(actions_->Action(commands::kFilePrint));
  CreateBars();
  documentWindows_ = std::make_unique<MdiDocumentWindows>(app_, *mdi_, workspaceBar_->Tree());
  browsing_ =
      std::make_unique<BrowseWindows>(app_.State(), workspaceBar_->List().Browse(), *documentWindows_, app_.Messages());
  mdi_->installEventFilter(this);
  CreateStatusBar();
  CreateMenus();
  app_.SetCurrentLayerBars(groupBar_, layerBar_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnWindowActivated);
  if (restoreWindowState) RestoreWindowState();

  titleTimer_.setSingleShot(true);
  titleTimer_.setInterval(0);
  connect(&titleTimer_, &QTimer::timeout, this, &CMainFrame::UpdateFrameTitle);

  idleTimer_.setInterval(250);
  connect(&idleTimer_, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
  idleTimer_.start();
  UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
  idleTimer_.stop();
  // The documents ask the frame on their way out; close their windows first.
  disconnect(mdi_, nullptr, this, nullptr);
  mdi_->removeEventFilter(this);
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
  app_.Settings().WriteInt(settings::kExtensionFilterSection, settings::kExtensionFilter,
                           static_cast<int>(app_.State().extensionFilter));
  workspaceBar_->ListViewState().Write(app_.Settings());
  app_.Settings().Flush();
}

// The current window, which stays while another program has the focus.
CJwDoc* CMainFrame::ActiveDocument() const { return DocumentOfWindow(mdi_->currentSubWindow()); }

void CMainFrame::ShowAsStarted() {
  if (showCommand_ == kShowMaximised) {
    showMaximized();
  } else {
    show();
  }
}

void CMainFrame::OnWindowActivated(QMdiSubWindow* window) {
  // The window area deactivates its window while another program has the
  // focus; the window stays the current one, and the frame keeps following it.
  if (window == nullptr && mdi_->currentSubWindow() != nullptr) return;
  ShowMenuBarFor(window != nullptr);
  if (window != nullptr) {
    connect(window, &QWidget::windowTitleChanged, &titleTimer_, qOverload<>(&QTimer::start), Qt::UniqueConnection);
    connect(window, &QMdiSubWindow::windowStateChanged, &titleTimer_, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
  }
  titleTimer_.start();
  FollowPagesOf(window);
  if (CJwDoc* document = DocumentOfWindow(window)) {
    document->Layers().RefreshGroupBar();
    document->Layers().RefreshLayerBar();
  }
  UpdateCommandUI();
}

// The window area sets the caption itself while a window is maximised (from
// the caption it found then); this runs after it and sets the whole caption.
void CMainFrame::UpdateFrameTitle() {
  const QMdiSubWindow* active = mdi_->currentSubWindow();
  const std::string window = active != nullptr ? active->windowTitle().toStdString() : std::string();
  const QString title =
      QString::fromStdString(FrameTitle(shelltexts::kFrameTitle, window, active != nullptr && active->isMaximized()));
  if (windowTitle() != title) setWindowTitle(title);
}

// --- what documents ask of the main window ---

void CMainFrame::SendCommand(int commandId) { OnCommand(commandId); }

ProjectTreeItem CMainFrame::AddDrawingToProjectTree(const std::string& path, std::span<const std::uint8_t> groupNames,
                                                    std::span<const std::uint8_t> layerNames) {
  if (IsRunningEmbedded()) return 0;
  projectItems_.insert(++lastProjectItem_, workspaceBar_->ProjectTree().AddDrawing(path, groupNames, layerNames));
  return lastProjectItem_;
}

void CMainFrame::RemoveDrawingFromProjectTree(ProjectTreeItem item) {
  if (IsRunningEmbedded()) return;
  if (QTreeWidgetItem* branch = projectItems_.take(item)) workspaceBar_->ProjectTree().RemoveDrawing(branch);
}

bool CMainFrame::IsRunningEmbedded() const { return app_.State().runEmbedded; }

// --- events ---

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A frame that no one ever saw (an automation start whose window stayed
  // hidden) keeps the placement the user left last time.
  if (!IsRunningEmbedded() && (everShown_ || !app_.State().runAutomated)) SaveWindowState();
  app_.Settings().Flush();
  QMainWindow::closeEvent(event);
}

void CMainFrame::showEvent(QShowEvent* event) {
  everShown_ = true;
  if (!event->spontaneous()) frameCheckTimer_.start();
  QMainWindow::showEvent(event);
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
  // The client area lies below the menu bar.
  const int top = menuBar()->isVisible() ? menuBar()->height() : 0;
  const FrameContextAreas areas{RectOf(QRect(0, top, width(), height() - top)), FrameRectOf(mdi_),
                                FrameRectOf(groupBar_), FrameRectOf(layerBar_)};
  const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  const auto point = FrameContextMenuPoint(areas, {event->pos().x(), event->pos().y()}, fromKeyboard);
  event->accept();
  if (point) toolBarMenu_->popup(mapToGlobal(QPoint(point->x, point->y)));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  // The grid follows the area: resized or maximised, it fills it again.
  if (watched == mdi_ && event->type() == QEvent::Resize) LayOutBrowseGrid();
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  event->acceptProposedAction();
  activateWindow();
  for (const QUrl& url : urls) {
    if (url.isLocalFile()) app_.OpenOrdinaryDocument(url.toLocalFile());
  }
}

}  // namespace tarvo
