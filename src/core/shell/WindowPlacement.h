#pragma once
// The main frame's saved placement: ten integers "flags:show:minx:miny:maxx:
// maxy:left:top:right:bottom", and the rules for when it is restored.
#include <optional>
#include <string>

#include "core/shell/ScreenGeometry.h"

namespace tarvo {

enum ShowCommand : int { kShowHidden = 0, kShowNormal = 1, kShowMinimised = 2, kShowMaximised = 3 };
inline constexpr int kRestoreToMaximised = 2;  // placement flag

struct WindowPlacement {
  int flags = 0;
  int showCommand = kShowNormal;
  int minimisedX = -1, minimisedY = -1;
  int maximisedX = -1, maximisedY = -1;
  int left = 0, top = 0, right = 0, bottom = 0;  // the normal (restored) rectangle
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

std::string FormatWindowPlacement(const WindowPlacement& placement);
// Present only when the text holds exactly ten colon-separated integers.
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text);

// The placement as written on close: a maximised frame adds the
// restore-to-maximised flag.
WindowPlacement PlacementOnClose(WindowPlacement current, bool maximised);

// The stored placement is restored only on an ordinary start, without Shift
// held, and not on the first start after installation.
bool ShouldRestoreWindowState(bool embeddedOrAutomated, bool shiftDown, bool firstRunAfterInstall);

// The stored show command gives way to the one the program was started with;
// a frame closed maximised (or minimised from maximised) comes back maximised.
int RestoredShowCommand(const WindowPlacement& stored, int startShowCommand);

// How far a window manager's frame (title bar and borders) reaches beyond a
// window's client rectangle on each side.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The frame allowed for before a window is first shown, when its real frame
// is not known yet: a generous title bar and thin borders.
inline constexpr FrameMargins kAssumedFrame{8, 40, 8, 8};

// The client rectangle whose frame lies on the available area: where the
// framed window is larger than the area it is shrunk to it, then it is moved
// inside; a window already inside is returned as it is. Nothing when the
// client rectangle or the area has no width or height.
std::optional<ScreenRect> FitFrameOnScreen(const ScreenRect& client, const FrameMargins& frame,
                                           const ScreenRect& available);

// The stored normal rectangle brought onto the available area of the screen
// (a monitor it was on may be gone, a screen may have shrunk or be scaled):
// kept when it lies on the area, otherwise fitted with the assumed frame, so
// that the title bar stays on the screen. Nothing when the stored rectangle
// or the area has no width or height, so that the first-run size serves instead.
std::optional<ScreenRect> PlacementOnScreen(const WindowPlacement& stored, const ScreenRect& available);

// The size of the frame's first start: 1024 x 768, or less where the
// available area (with the assumed frame) is smaller.
ScreenPoint FirstRunSize(const ScreenRect& available);

}  // namespace tarvo
