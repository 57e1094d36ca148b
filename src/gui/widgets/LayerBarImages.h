#pragma once
// The 50 images of a layer bar, drawn by the program: the digits 0-F for the
// display-only, editable and write states, "ALL" and the blank hidden image.
#include <QPixmap>
#include <QVector>

#include "core/shell/ToolBarLayout.h"

namespace tarvo {

// Image i of bitmap 138 (groups) or 139 (layers), 16 x 15 device-independent pixels.
QVector<QPixmap> LayerBarImages(LayerBarKind kind);

}  // namespace tarvo
