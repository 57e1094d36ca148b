// The main frame's placement and bar layout, saved on close and restored at start.
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include "core/shell/SettingsLayout.h"
#include "core/shell/WindowPlacement.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"

namespace tarvo {
namespace {

// The available area of the screen the stored rectangle's centre is on, or of
// the primary screen when no screen holds it any more.
ScreenRect AvailableArea(const WindowPlacement& placement) {
  const QPoint centre((placement.left / 2) + (placement.right / 2), (placement.top / 2) + (placement.bottom / 2));
  const QScreen* screen = QGuiApplication::screenAt(centre);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

}  // namespace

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
