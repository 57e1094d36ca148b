// The main frame's command routing and update rules, and the status panes.
#include <QDesktopServices>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QUrl>

#include "core/document/LayerCommandRouting.h"
#include "core/model/CommandIds.h"
#include "core/shell/HomePageAddress.h"
#include "core/shell/ShellTexts.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/CommandTarget.h"
#include "gui/shell/FramePages.h"
#include "gui/shell/ManualWindow.h"
#include "gui/shell/OutOfMemoryGuard.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

using namespace commands;

namespace {

bool IsRecentFile(int id) { return id >= kRecentFileFirst && id < kRecentFileFirst + kRecentFileCount; }

}  // namespace

CommandTarget* CMainFrame::ActiveTarget() const {
  QMdiSubWindow* window = mdi_->currentSubWindow();
  if (window == nullptr) return nullptr;
  if (auto* target = dynamic_cast<CommandTarget*>(window)) return target;
  return dynamic_cast<CommandTarget*>(window->widget());
}

std::optional<CommandState> CMainFrame::FrameCommandState(int id) const {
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
    default:
      break;
  }
  if (IsRecentFile(id)) return CommandState{true, false};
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
    default:
      if (IsRecentFile(id)) {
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

}  // namespace tarvo
