#pragma once
// Clipping a device-space segment to a rectangle before it is drawn, so that
// far-off coordinates never reach the pixel walker or the painter.
#include <QLineF>
#include <QRectF>

namespace tarvo {

// Cuts line to the part inside rect (Liang-Barsky). Returns false when no part
// lies inside. The direction of the line is kept.
bool ClipSegment(QLineF& line, const QRectF& rect);

}  // namespace tarvo
