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

// The stored normal rectangle brought onto the available area of the screen
// (a monitor it was on may be gone): shrunk to the area where it is larger,
// then moved inside it. Nothing when the stored rectangle or the area has no
// width or height, so that the first-run size serves instead.
std::optional<ScreenRect> PlacementOnScreen(const WindowPlacement& stored, const ScreenRect& available);

}  // namespace tarvo
