// The main frame's placement and bar layout, saved on close and restored at
// start, and the frame kept on the screen whenever it becomes a normal window.
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "core/shell/SettingsLayout.h"
#include "core/shell/WindowPlacement.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"

namespace tarvo {
namespace {

// The available area of the screen the stored rectangle's centre is on, or of
// the primary screen when no screen holds it any more.
ScreenRect AvailableArea(QPoint centre) {
  const QScreen* screen = QGuiApplication::screenAt(centre);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

ScreenRect AvailableArea(const WindowPlacement& placement) {
  return AvailableArea(
      QPoint((placement.left / 2) + (placement.right / 2), (placement.top / 2) + (placement.bottom / 2)));
}

// A window manager moves and sizes a window it restores in several steps:
// the frame is measured once they have settled.
constexpr int kFrameSettleMs = 100;

}  // namespace

void CMainFrame::WatchFrameOnScreen() {
  frameCheckTimer_.setSingleShot(true);
  frameCheckTimer_.setInterval(kFrameSettleMs);
  connect(&frameCheckTimer_, &QTimer::timeout, this, &CMainFrame::KeepFrameOnScreen);
}

void CMainFrame::ResetFirstRunSize() {
  const ScreenPoint size = FirstRunSize(AvailableArea(QPoint(0, 0)));
  resize(size.x, size.y);
}

void CMainFrame::changeEvent(QEvent* event) {
  // Restored from maximised (by the user or the window manager) the window
  // takes the normal rectangle, which may reach beyond the screen.
  if (event->type() == QEvent::WindowStateChange &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
    frameMayShrink_ = true;
    frameCheckTimer_.start();
  }
  QMainWindow::changeEvent(event);
}

// Each step of the window manager's placing waits for the next.
void CMainFrame::moveEvent(QMoveEvent* event) {
  if (frameCheckTimer_.isActive()) frameCheckTimer_.start();
  QMainWindow::moveEvent(event);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  if (frameCheckTimer_.isActive()) frameCheckTimer_.start();
  QMainWindow::resizeEvent(event);
}

// The title bar and the borders come back onto the screen the window is on,
// measured by the frame the window manager really gave it. A window shown
// for the first time only moves (its size is the program's or the user's);
// one restored from maximised also shrinks to the screen.
void CMainFrame::KeepFrameOnScreen() {
  const bool mayShrink = std::exchange(frameMayShrink_, false);
  if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) return;
  const QRect client = geometry(), frame = frameGeometry();
  const FrameMargins margins{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                             frame.bottom() - client.bottom()};
  const ScreenRect now{client.left(), client.top(), client.left() + client.width(), client.top() + client.height()};
  const auto fitted = FitFrameOnScreen(now, margins, AvailableArea(frame.center()));
  if (!fitted || *fitted == now) return;
  if (mayShrink) {
    setGeometry(fitted->left, fitted->top, fitted->right - fitted->left, fitted->bottom - fitted->top);
  } else {
    move(frame.topLeft() + QPoint(fitted->left - now.left, fitted->top - now.top));
  }
}

void CMainFrame::RestoreWindowState() {
  SettingsStore& store = app_.Settings();
  const auto text = store.ReadString(settings::kSettingsSection, settings::kWindowPos);
  if (const auto placement = text ? ParseWindowPlacement(*text) : std::nullopt) {
    if (const auto rect = PlacementOnScreen(*placement, AvailableArea(*placement)))
      setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    showCommand_ = RestoredShowCommand(*placement, kShowNormal);
  }
  const auto bars = store.ReadString(settings::kBarStateSection, settings::kBarStateValue);
  if (bars) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*bars)));
}

void CMainFrame::SaveWindowState() {
  const QRect normal = isMaximized() || isMinimized() || isFullScreen() ? normalGeometry() : geometry();
  WindowPlacement placement;
  placement.showCommand = isMinimized() ? kShowMinimised : isMaximized() ? kShowMaximised : kShowNormal;
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  // Minimised from maximised still counts as maximised.
  placement = PlacementOnClose(placement, isMaximized());
  SettingsStore& store = app_.Settings();
  store.WriteString(settings::kSettingsSection, settings::kWindowPos, FormatWindowPlacement(placement));
  store.WriteString(settings::kBarStateSection, settings::kBarStateValue, saveState().toBase64().toStdString());
}

}  // namespace tarvo
