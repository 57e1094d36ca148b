#pragma once
// Opening a file or folder with the program the desktop associates with its
// type (xdg-open, or the desktop's own launcher), by its percent-encoded
// address, so that a name that is not UTF-8 reaches the program unchanged.
#include <string>

namespace tarvo {

// False when no program could be started.
bool OpenWithDesktop(const std::string& path);

}  // namespace tarvo
