#include "gui/shell/CMainFrame.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>

#include "core/browser/FileListView.h"
#include "core/document/LayerCommandRouting.h"
#include "core/model/CommandIds.h"
#include "core/shell/FrameCommandStates.h"
#include "core/shell/FrameContextMenu.h"
#include "core/shell/FrameTitle.h"
#include "core/shell/SettingsLayout.h"
#include "core/shell/ShellTexts.h"
#include "gui/browser/CProjectTree.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/pages/PageListBox.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/CommandTarget.h"
#include "gui/shell/FramePages.h"
#include "gui/shell/OutOfMemoryGuard.h"
#include "gui/views/DrawingWindowFactory.h"
#include "gui/widgets/ApplicationIcon.h"
#include "platform/LocalThumbnailFiles.h"
#include "platform/QSettingsStore.h"

namespace tarvo {

using namespace commands;

namespace {

ScreenRect RectOf(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

ScreenRect FrameRectOf(const QWidget* widget) {
  if (widget == nullptr || !widget->isVisible()) return {};
  return RectOf(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()));
}

}  // namespace

CMainFrame::CMainFrame(CTARVOApp& app, bool restoreWindowState)
    : app_(app),
      windowState_(*this, app.Settings()),
      help_(*this, app.Settings(), app.Messages()),
      actions_(new CommandActions(this)) {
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
  browser_ = std::make_unique<FrameBrowsing>(*this, app_, *mdi_);
  documentCommands_ = std::make_unique<FrameDocumentCommands>(
      *mdi_, FrameDocumentServices{app_.Settings(), app_.Codec(), app_.Messages()});
  setAcceptDrops(true);

  connect(actions_, &CommandActions::Triggered, this, &CMainFrame::OnCommand);
  // Ctrl+P prints through the print dialog without a menu item of its own.
  addAction(actions_->Action(commands::kFilePrint));
  pages_ = new FramePages(*this, app_, *actions_);
  const auto* settingsFile = dynamic_cast<const QSettingsStore*>(&app_.Settings());
  bars_ = new FrameControlBars(
      *this, *actions_,
      {&app_.Folders(), browser_.get(), &app_.Messages(), &app_.Settings(), &app_.Codec(),
       settingsFile != nullptr ? settingsFile->FileName().toStdString() : std::string(), UserThumbnailRoot()},
      pages_->List());
  bars_->Workspace().SetListViewState(FileListView::Read(app_.Settings()));
  bars_->Workspace().SetPageSetsAppender([this](QMenu& menu, bool shiftHeld) {
    RunWithinMemory(app_.Messages(), [&] { pages_->AppendFavouritePageSets(menu, shiftHeld); });
  });
  connect(bars_, &FrameControlBars::CommandChosen, this, &CMainFrame::OnCommand);
  browser_->Attach(bars_->Workspace());
  projects_ = std::make_unique<FrameProjectTree>(bars_->Workspace().ProjectTree(), app_.Embedding());
  status_ = std::make_unique<FrameStatusBar>(*statusBar(), app_.Locks());
  menus_ = new FrameMenus(*this, *mdi_, *actions_, *bars_,
                          {app_.RecentFiles(), app_.Settings(), app_.Codec(), app_.IsUserInstallation()});
  connect(menus_, &FrameMenus::MenuOpening, this, &CMainFrame::UpdateCommandUI);
  connect(menus_, &FrameMenus::CommandChosen, this, &CMainFrame::OnCommand);
  app_.LayerBars().SetHomeBars(bars_->GroupBar(), bars_->LayerBar());
  connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnWindowActivated);
  if (restoreWindowState) windowState_.Restore();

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
  mdi_->removeEventFilter(browser_.get());
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
  app_.Settings().WriteInt(settings::kExtensionFilterSection, settings::kExtensionFilter,
                           static_cast<int>(app_.State().extensionFilter));
  bars_->Workspace().ListViewState().Write(app_.Settings());
  app_.Settings().Flush();
}

// The current window, which stays while another program has the focus.
CJwDoc* CMainFrame::ActiveDocument() const { return DocumentOfWindow(mdi_->currentSubWindow()); }

void CMainFrame::ShowAsStarted() { windowState_.ShowAsStarted(); }

void CMainFrame::OnWindowActivated(QMdiSubWindow* window) {
  // The window area deactivates its window while another program has the
  // focus; the window stays the current one, and the frame keeps following it.
  if (window == nullptr && mdi_->currentSubWindow() != nullptr) return;
  menus_->ShowMenuBarFor(window != nullptr);
  if (window != nullptr) {
    connect(window, &QWidget::windowTitleChanged, &titleTimer_, qOverload<>(&QTimer::start), Qt::UniqueConnection);
    connect(window, &QMdiSubWindow::windowStateChanged, &titleTimer_, qOverload<>(&QTimer::start),
            Qt::UniqueConnection);
  }
  titleTimer_.start();
  pages_->FollowPagesOf(window);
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

// --- commands ---

CommandTarget* CMainFrame::ActiveTarget() const {
  QMdiSubWindow* window = mdi_->currentSubWindow();
  if (window == nullptr) return nullptr;
  if (auto* target = dynamic_cast<CommandTarget*>(window)) return target;
  return dynamic_cast<CommandTarget*>(window->widget());
}

std::optional<CommandState> CMainFrame::FrameCommandState(int id) const {
  if (id == kFullScreen) return CommandState{true, isFullScreen()};
  if (auto fixed = FixedFrameCommandState(id)) return fixed;
  if (auto bar = bars_->ToggleState(id)) return bar;
  if (auto browser = browser_->CommandStateOf(id)) return browser;
  if (auto document = documentCommands_->CommandStateOf(id)) return document;
  if (auto pages = pages_->CommandStateOf(id)) return pages;
  if (IsLayerCommand(id)) return LayerCommandState(ActiveDocument(), id);
  return std::nullopt;
}

void CMainFrame::UpdateCommandUI() {
  CommandTarget* target = ActiveTarget();
  const auto stateOf = [&](int id) {
    if (auto own = FrameCommandState(id)) return *own;
    if (target != nullptr) {
      if (auto routed = target->UpdateCommand(id)) return *routed;
    }
    return CommandState{};
  };
  for (int id : actions_->Ids()) ApplyCommandState(*actions_->Action(id), stateOf(id));
  for (CLayerToolBar* bar : {&bars_->GroupBar(), &bars_->LayerBar()}) bar->ShowCommandStates(stateOf);
  status_->Update(ActiveDocument());
  UpdateFrameTitle();
  browser_->FollowBrowseModeInArea();
}

void CMainFrame::OnCommand(int id) {
  const auto state = FrameCommandState(id);
  if (state && !state->enabled) return;
  RunWithinMemory(app_.Messages(), [this, id] { RunCommand(id); });
  UpdateCommandUI();
}

void CMainFrame::RunCommand(int id) {
  switch (id) {
    case kFileOpen:
      app_.OnFileOpen();
      break;
    case kCloseAll:
      app_.CloseAllDocuments();
      break;
    case kPrinterSetup:
      app_.Printing().OnPrinterSetup();
      break;
    case kContinuousPrint:
      app_.Printing().OnContinuousPrinting();
      break;
    case kAppAbout:
      app_.ShowAboutBox();
      break;
    case kAppExit:
      close();
      break;
    case kHomePage:
      help_.OpenHomePage();
      break;
    case kUninstall:
      app_.OnUninstall();
      break;
    case kManual:
      help_.ShowManual();
      break;
    case kNextWindow:
      mdi_->activateNextSubWindow();
      break;
    case kWindowCascade:
      mdi_->cascadeSubWindows();
      break;
    case kWindowTile:
      mdi_->tileSubWindows();
      break;
    case kFullScreen:
      // Leaving full screen returns to maximised or normal, as before.
      setWindowState(windowState() ^ Qt::WindowFullScreen);
      break;
    default:
      if (IsRecentFileCommand(id)) {
        app_.OpenRecentFile(id - kRecentFileFirst);
      } else if (bars_->Toggle(id)) {
      } else if (browser_->RunCommand(id)) {
      } else if (IsLayerCommand(id)) {
        if (CJwDoc* document = ActiveDocument()) {
          RunLayerCommand(*document, id, LastPressOfBarFor(id, bars_->GroupBar(), bars_->LayerBar()));
        }
      } else if (documentCommands_->RunCommand(id) || pages_->RunCommand(id)) {
      } else if (CommandTarget* target = ActiveTarget(); target != nullptr && target->UpdateCommand(id)) {
        target->RunCommand(id);
      }
      break;
  }
}

// --- what documents ask of the main window ---

void CMainFrame::SendCommand(int commandId) { OnCommand(commandId); }

// --- events ---

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A frame that no one ever saw (an automation start whose window stayed
  // hidden) keeps the placement the user left last time.
  if (!app_.Embedding().IsRunningEmbedded() && (windowState_.EverShown() || !app_.State().runAutomated))
    windowState_.Save();
  app_.Settings().Flush();
  QMainWindow::closeEvent(event);
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
  // The client area lies below the menu bar.
  const int top = menuBar()->isVisible() ? menuBar()->height() : 0;
  const FrameContextAreas areas{RectOf(QRect(0, top, width(), height() - top)), FrameRectOf(mdi_),
                                FrameRectOf(&bars_->GroupBar()), FrameRectOf(&bars_->LayerBar())};
  const bool fromKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  const auto point = FrameContextMenuPoint(areas, {event->pos().x(), event->pos().y()}, fromKeyboard);
  event->accept();
  if (point) menus_->ToolBarMenu()->popup(mapToGlobal(QPoint(point->x, point->y)));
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
