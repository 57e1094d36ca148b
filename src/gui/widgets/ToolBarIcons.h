#pragma once
// The images of the standard and multi-window tool bars, drawn by the program.
#include <QIcon>

namespace tarvo {

// The image of a tool-bar command; blank for an id without one.
QIcon ToolBarIcon(int commandId);

}  // namespace tarvo
