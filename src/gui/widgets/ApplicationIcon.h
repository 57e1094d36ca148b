#pragma once
// The program's icon on its windows: the installed theme icon when there is
// one, else the program's own drawing of it. One icon, so that every window
// carries the same.
#include <QIcon>

namespace tarvo {

const QIcon& ApplicationIcon();

}  // namespace tarvo
