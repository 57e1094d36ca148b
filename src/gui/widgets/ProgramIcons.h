#pragma once
// The program's icons, drawn by the program at any size: the fourteen
// application icons the installer offers (icon 0 is the program's own) and
// the icons of the three drawing types.
#include <QByteArray>
#include <QIcon>
#include <QImage>

#include "core/install/DrawingMimeTypes.h"

namespace tarvo {

// Application icon index (0 to 13) as a square image of size pixels with alpha.
QImage ProgramIcon(int index, int size);
QImage DocumentIcon(desktop::DocumentIcon icon, int size);

// Application icon index in the sizes of the icon theme, for windows.
QIcon ProgramIconSet(int index);

// The same as PNG files.
QByteArray PngOf(const QImage& image);

}  // namespace tarvo
