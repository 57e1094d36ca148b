// The main frame's command routing and update rules, and the status panes.
#include <QDesktopServices>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QUrl>

#include "core/document/LayerCommandRouting.h"
#include "core/document/StatusPanes.h"
#include "core/model/CommandIds.h"
#include "core/shell/HomePageAddress.h"
#include "core/shell/LockKeyPanes.h"
#include "core/shell/ShellTexts.h"
#include "core/views/CaptionBanner.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/CommandTarget.h"
#include "gui/shell/ManualWindow.h"
#include "gui/shell/OutOfMemoryGuard.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

using namespace commands;

namespace {

bool IsRecentFile(int id) { return id >= kRecentFileFirst && id < kRecentFileFirst + kRecentFileCount; }

void ApplyPane(QLabel* pane, const PaneUpdate& update) {
  switch (update.action) {
    case PaneUpdate::Action::LeaveUnchanged:
      return;
    case PaneUpdate::Action::Disable:
      pane->setEnabled(false);
      pane->clear();
      return;
    case PaneUpdate::Action::Set:
      pane->setEnabled(true);
      pane->setText(QString::fromStdString(update.text));
      return;
  }
}

}  // namespace

CommandTarget* CMainFrame::ActiveTarget() const {
  QMdiSubWindow* window = mdi_->currentSubWindow();
  if (window == nullptr) return nullptr;
  if (auto* target = dynamic_cast<CommandTarget*>(window)) return target;
  return dynamic_cast<CommandTarget*>(window->widget());
}

std::optional<CommandState> CMainFrame::FrameCommandState(int id) const {
  const auto visible = [this](const QWidget* bar) { return CommandState{true, bar->isVisibleTo(this)}; };
  switch (id) {
    case kFileNew:
    case kFileClose:
    case kFileSave:
      return CommandState{false, false};
    case kFileOpen:
    case kCloseAll:
    case kPrinterSetup:
    case kContinuousPrint:
    case kAppAbout:
    case kAppExit:
    case kHomePage:
    case kUninstall:
    case kManual:
    case kNextWindow:
      return CommandState{true, false};
    case kFullScreen:
      return CommandState{true, isFullScreen()};
    case kViewStandardBar:
      return visible(standardBar_);
    case kViewStatusBar:
      return visible(statusBar());
    case kToggleMultiWindowBar:
      return visible(multiWindowBar_);
    case kToggleLayerBar:
      return visible(layerBar_);
    case kToggleLayerGroupBar:
      return visible(groupBar_);
    case kToggleWorkspaceBar:
      return visible(workspaceBar_);
    default:
      break;
  }
  if (IsRecentFile(id)) return CommandState{true, false};
  if (auto browser = BrowserCommandState(id)) return browser;
  if (auto document = DocumentCommandState(id)) return document;
  if (auto pages = PageCommandStateOf(id)) return pages;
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
  for (CLayerToolBar* bar : {groupBar_, layerBar_}) bar->ShowCommandStates(stateOf);
  UpdatePanes();
  UpdateFrameTitle();
  SayWhyNothingIsShown();
  FollowBrowseModeInArea();
}

// Once for each file the current window could not show: its name and why.
// A prompt shown since (a menu item's, say) is left as it is.
void CMainFrame::SayWhyNothingIsShown() {
  CJwDoc* document = ActiveDocument();
  const QString said = document != nullptr ? QString::fromStdString(ReadFailureLine(*document)) : QString();
  if (said == readFailureSaid_) return;
  if (!said.isEmpty()) {
    statusBar()->showMessage(said);
  } else if (statusBar()->currentMessage() == readFailureSaid_) {
    statusBar()->clearMessage();
  }
  readFailureSaid_ = said;
}

void CMainFrame::UpdatePanes() {
  // Without a document nothing is loaded: the panes go blank, as they do for
  // an empty window, instead of keeping the last drawing's texts.
  const CJwDoc* document = ActiveDocument();
  ApplyPane(panes_.value(kScalePane), document != nullptr ? ScalePaneOf(*document) : PaneUpdate{});
  ApplyPane(panes_.value(kOutputZoomPane), document != nullptr ? OutputZoomPaneOf(*document) : PaneUpdate{});
  const std::array<std::string, 4> locks =
      LockKeyPaneTexts(app_.Locks() != nullptr ? app_.Locks()->Read() : std::nullopt);
  const int lockPanes[] = {kKanaPane, kCapsLockPane, kNumLockPane, kScrollLockPane};
  for (std::size_t i = 0; i < locks.size(); ++i) {
    QLabel* pane = panes_.value(lockPanes[i]);
    const QString text = QString::fromStdString(locks[i]);
    if (pane->text() != text) pane->setText(text);
  }
}

void CMainFrame::ToggleBar(QWidget* bar) { bar->setVisible(!bar->isVisibleTo(this)); }

void CMainFrame::OpenHomePage() {
  const auto address = HomePageAddress(app_.Settings());
  if (!address) {
    app_.Messages().Show(shelltexts::kCannotOpenHomePage, PromptButtons::Ok, PromptIcon::Warning);
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(*address)));
}

void CMainFrame::ShowManual() {
  if (!manual_) manual_ = new ManualWindow(this);
  manual_->show();
  manual_->raise();
  manual_->activateWindow();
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
      app_.OnPrinterSetup();
      break;
    case kContinuousPrint:
      app_.OnContinuousPrinting();
      break;
    case kAppAbout:
      app_.ShowAboutBox();
      break;
    case kAppExit:
      close();
      break;
    case kHomePage:
      OpenHomePage();
      break;
    case kUninstall:
      app_.OnUninstall();
      break;
    case kManual:
      ShowManual();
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
    case kViewStandardBar:
      ToggleBar(standardBar_);
      break;
    case kViewStatusBar:
      ToggleBar(statusBar());
      break;
    case kToggleMultiWindowBar:
      ToggleBar(multiWindowBar_);
      break;
    case kToggleLayerBar:
      ToggleBar(layerBar_);
      break;
    case kToggleLayerGroupBar:
      ToggleBar(groupBar_);
      break;
    case kToggleWorkspaceBar:
      ToggleBar(workspaceBar_);
      break;
    default:
      if (IsRecentFile(id)) {
        app_.OpenRecentFile(id - kRecentFileFirst);
      } else if (RunBrowserCommand(id)) {
      } else if (IsLayerCommand(id)) {
        if (CJwDoc* document = ActiveDocument()) {
          RunLayerCommand(*document, id, LastPressOfBarFor(id, *groupBar_, *layerBar_));
        }
      } else if (RunDocumentCommand(id) || RunPageCommandOf(id)) {
      } else if (CommandTarget* target = ActiveTarget(); target != nullptr && target->UpdateCommand(id)) {
        target->RunCommand(id);
      }
      break;
  }
}

}  // namespace tarvo
