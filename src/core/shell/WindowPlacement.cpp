#include "core/shell/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tarvo {

std::string FormatWindowPlacement(const WindowPlacement& p) {
  const std::array<int, 10> values{p.flags,      p.showCommand, p.minimisedX, p.minimisedY, p.maximisedX,
                                   p.maximisedY, p.left,        p.top,        p.right,      p.bottom};
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) text += ':';
    text += std::to_string(values[i]);
  }
  return text;
}

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text) {
  std::array<int, 10> values{};
  const char* cursor = text.data();
  const char* const end = text.data() + text.size();
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) {
      if (cursor == end || *cursor != ':') return std::nullopt;
      ++cursor;
    }
    const auto result = std::from_chars(cursor, end, values[i]);
    if (result.ec != std::errc()) return std::nullopt;
    cursor = result.ptr;
  }
  if (cursor != end) return std::nullopt;
  return WindowPlacement{values[0], values[1], values[2], values[3], values[4],
                         values[5], values[6], values[7], values[8], values[9]};
}

WindowPlacement PlacementOnClose(WindowPlacement current, bool maximised) {
  if (maximised) current.flags |= kRestoreToMaximised;
  return current;
}

bool ShouldRestoreWindowState(bool embeddedOrAutomated, bool shiftDown, bool firstRunAfterInstall) {
  return !embeddedOrAutomated && !shiftDown && !firstRunAfterInstall;
}

int RestoredShowCommand(const WindowPlacement& stored, int startShowCommand) {
  if (startShowCommand == kShowNormal && (stored.flags & kRestoreToMaximised) != 0) return kShowMaximised;
  return startShowCommand;
}

std::optional<ScreenRect> FitFrameOnScreen(const ScreenRect& client, const FrameMargins& frame,
                                           const ScreenRect& available) {
  // 64 bits: the numbers come from a file and may be anything an int holds.
  using Wide = long long;
  const Wide width = Wide{client.right} - client.left, height = Wide{client.bottom} - client.top;
  const Wide areaWidth = Wide{available.right} - available.left, areaHeight = Wide{available.bottom} - available.top;
  if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return std::nullopt;
  const Wide frameWidth = Wide{frame.left} + frame.right, frameHeight = Wide{frame.top} + frame.bottom;
  // A client of at least one pixel even where the frame alone fills the area.
  const Wide fittedWidth = std::max<Wide>(std::min(width, areaWidth - frameWidth), 1);
  const Wide fittedHeight = std::max<Wide>(std::min(height, areaHeight - frameHeight), 1);
  const Wide lowestLeft = Wide{available.left} + frame.left, lowestTop = Wide{available.top} + frame.top;
  const Wide left = std::max(std::min<Wide>(client.left, available.right - frame.right - fittedWidth), lowestLeft);
  const Wide top = std::max(std::min<Wide>(client.top, available.bottom - frame.bottom - fittedHeight), lowestTop);
  return ScreenRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + fittedWidth),
                    static_cast<int>(top + fittedHeight)};
}

std::optional<ScreenRect> PlacementOnScreen(const WindowPlacement& stored, const ScreenRect& available) {
  const ScreenRect client{stored.left, stored.top, stored.right, stored.bottom};
  const auto asStored = FitFrameOnScreen(client, {}, available);
  if (!asStored || *asStored == client) return asStored;
  return FitFrameOnScreen(client, kAssumedFrame, available);
}

ScreenPoint FirstRunSize(const ScreenRect& available) {
  const ScreenRect wanted{available.left, available.top, available.left + 1024, available.top + 768};
  const auto fitted = FitFrameOnScreen(wanted, kAssumedFrame, available);
  if (!fitted) return {1024, 768};
  return {fitted->right - fitted->left, fitted->bottom - fitted->top};
}

}  // namespace tarvo
