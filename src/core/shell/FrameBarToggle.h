#pragma once
// The View menu's commands that show and hide the main frame's control bars,
// and the bar each one toggles.
#include <optional>

namespace tarvo {

enum class FrameBar { Standard, Status, MultiWindow, Layer, LayerGroup, Workspace };

// Nothing for a command that toggles no bar.
std::optional<FrameBar> BarToggledBy(int commandId);

}  // namespace tarvo
