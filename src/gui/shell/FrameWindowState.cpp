#include "gui/shell/FrameWindowState.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "core/shell/SettingsLayout.h"
#include "core/shell/WindowPlacement.h"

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

FrameWindowState::FrameWindowState(QMainWindow& frame, SettingsStore& settings)
    : frame_(frame), settings_(settings), showCommand_(kShowNormal) {
  const ScreenPoint size = FirstRunSize(AvailableArea(QPoint(0, 0)));
  frame_.resize(size.x, size.y);
  checkTimer_.setSingleShot(true);
  checkTimer_.setInterval(kFrameSettleMs);
  connect(&checkTimer_, &QTimer::timeout, this, &FrameWindowState::KeepFrameOnScreen);
  frame_.installEventFilter(this);
}

void FrameWindowState::ShowAsStarted() {
  if (showCommand_ == kShowMaximised) {
    frame_.showMaximized();
  } else {
    frame_.show();
  }
}

bool FrameWindowState::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &frame_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::WindowStateChange:
      // Restored from maximised (by the user or the window manager) the window
      // takes the normal rectangle, which may reach beyond the screen.
      if (!(frame_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        mayShrink_ = true;
        checkTimer_.start();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
      // Each step of the window manager's placing waits for the next.
      if (checkTimer_.isActive()) checkTimer_.start();
      break;
    case QEvent::Show:
      everShown_ = true;
      if (!event->spontaneous()) checkTimer_.start();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// The title bar and the borders come back onto the screen the window is on,
// measured by the frame the window manager really gave it. A window shown
// for the first time only moves (its size is the program's or the user's);
// one restored from maximised also shrinks to the screen.
void FrameWindowState::KeepFrameOnScreen() {
  const bool mayShrink = std::exchange(mayShrink_, false);
  if (!frame_.isVisible() ||
      (frame_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    return;
  const QRect client = frame_.geometry(), frame = frame_.frameGeometry();
  const FrameMargins margins{client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                             frame.bottom() - client.bottom()};
  const ScreenRect now{client.left(), client.top(), client.left() + client.width(), client.top() + client.height()};
  const auto fitted = FitFrameOnScreen(now, margins, AvailableArea(frame.center()));
  if (!fitted || *fitted == now) return;
  if (mayShrink) {
    frame_.setGeometry(fitted->left, fitted->top, fitted->right - fitted->left, fitted->bottom - fitted->top);
  } else {
    frame_.move(frame.topLeft() + QPoint(fitted->left - now.left, fitted->top - now.top));
  }
}

void FrameWindowState::Restore() {
  SettingsStore& store = settings_;
  const auto text = store.ReadString(settings::kSettingsSection, settings::kWindowPos);
  if (const auto placement = text ? ParseWindowPlacement(*text) : std::nullopt) {
    if (const auto rect = PlacementOnScreen(*placement, AvailableArea(*placement)))
      frame_.setGeometry(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    showCommand_ = RestoredShowCommand(*placement, kShowNormal);
  }
  const auto bars = store.ReadString(settings::kBarStateSection, settings::kBarStateValue);
  if (bars) frame_.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(*bars)));
}

void FrameWindowState::Save() {
  const QRect normal = frame_.isMaximized() || frame_.isMinimized() || frame_.isFullScreen() ? frame_.normalGeometry()
                                                                                             : frame_.geometry();
  WindowPlacement placement;
  placement.showCommand = frame_.isMinimized() ? kShowMinimised : frame_.isMaximized() ? kShowMaximised : kShowNormal;
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  // Minimised from maximised still counts as maximised.
  placement = PlacementOnClose(placement, frame_.isMaximized());
  SettingsStore& store = settings_;
  store.WriteString(settings::kSettingsSection, settings::kWindowPos, FormatWindowPlacement(placement));
  store.WriteString(settings::kBarStateSection, settings::kBarStateValue, frame_.saveState().toBase64().toStdString());
}

}  // namespace tarvo
