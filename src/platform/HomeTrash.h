#pragma once
// Moves a file or folder into the user's trash as the freedesktop.org trash
// does (files/ and an info/ record of where it came from), working on the
// path's bytes: for names that Qt's own trash call cannot reach.
#include <string>

namespace tarvo {

// False when the trash cannot be made or the item lies on another file
// system than the trash; the item then stays where it is.
bool MoveToHomeTrash(const std::string& path);

}  // namespace tarvo
