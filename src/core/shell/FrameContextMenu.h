#pragma once
// Where the main frame's bar menu appears: outside the area left for the
// window area and outside the two layer bars.
#include <optional>

#include "core/shell/ScreenGeometry.h"

namespace tarvo {

struct FrameContextAreas {
  ScreenRect clientArea;  // the frame's whole client area
  ScreenRect innerArea;   // what the bars leave for the window area
  ScreenRect layerGroupBar, layerBar;
};

// fromKeyboard: the menu key, not a click; the menu then opens 5 pixels in
// from the client area's top-left corner. Nothing when no menu is shown.
std::optional<ScreenPoint> FrameContextMenuPoint(const FrameContextAreas& areas, ScreenPoint click, bool fromKeyboard);

}  // namespace tarvo
