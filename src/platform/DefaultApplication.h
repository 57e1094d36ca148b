#pragma once
// Opening a file with the desktop's default application for its type. The
// type and its default are asked of xdg-mime each time (so that a change of
// the associations counts at once); TARVO itself, or none, is reported as
// such and nothing is started; any other program is started through its
// desktop entry, and a program that cannot be started is reported.
#include <string>

#include "core/platform/AssociatedOpen.h"

namespace tarvo {

AssociatedOpen OpenWithDefaultApplication(const std::string& path);

}  // namespace tarvo
