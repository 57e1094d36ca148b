#include "core/shell/FrameBarToggle.h"

#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

std::optional<FrameBar> BarToggledBy(int commandId) {
  switch (commandId) {
    case kViewStandardBar:
      return FrameBar::Standard;
    case kViewStatusBar:
      return FrameBar::Status;
    case kToggleMultiWindowBar:
      return FrameBar::MultiWindow;
    case kToggleLayerBar:
      return FrameBar::Layer;
    case kToggleLayerGroupBar:
      return FrameBar::LayerGroup;
    case kToggleWorkspaceBar:
      return FrameBar::Workspace;
    default:
      return std::nullopt;
  }
}

}  // namespace tarvo
