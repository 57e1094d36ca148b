#include "core/shell/FrameContextMenu.h"

namespace tarvo {

std::optional<ScreenPoint> FrameContextMenuPoint(const FrameContextAreas& areas, ScreenPoint click, bool fromKeyboard) {
  const ScreenPoint point = fromKeyboard ? ScreenPoint{areas.clientArea.left + 5, areas.clientArea.top + 5} : click;
  if (areas.innerArea.Contains(point) || areas.layerGroupBar.Contains(point) || areas.layerBar.Contains(point)) {
    return std::nullopt;
  }
  return point;
}

}  // namespace tarvo
