#pragma once
// The main frame's commands whose state depends on no window: New, Close and
// Save stay off (the viewer makes and writes no drawings of its own); Open,
// Close All, printer setup, continuous printing, About, Exit, the home page,
// uninstall, the manual, the next window and the recent files are always on.
#include <optional>

#include "core/model/CommandState.h"

namespace tarvo {

bool IsRecentFileCommand(int id);

// Nothing for a command whose state depends on the windows.
std::optional<CommandState> FixedFrameCommandState(int id);

}  // namespace tarvo
