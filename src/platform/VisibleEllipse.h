#pragma once
// The part of an ellipse far larger than the device that lies near it, as
// paths a painter can take: QPainter draws nothing of a curve whose points
// lie millions of pixels away, however much of it crosses the device. The
// curve is cut where it crosses the lines of the bounds' edges; stretches
// inside the bounds are followed in short chords, stretches outside are laid
// onto the bounds' edges, so that the closed fill path encloses exactly the
// ellipse's part within the bounds. The work is that of the bounds'
// perimeter, not of the ellipse's.
#include <QPainterPath>
#include <QRectF>

namespace tarvo {

struct VisibleEllipse {
  QPainterPath fill;     // the ellipse's area within bounds (a full turn only)
  QPainterPath outline;  // the curve's stretches within bounds
};

// ellipse: the ellipse's bounding rectangle in device units (y down); the
// sweep starts at startDegrees and runs sweepDegrees, counter-clockwise with
// y up for positive values, as QPainterPath::arcTo takes them.
VisibleEllipse ClipEllipse(const QRectF& ellipse, const QRectF& bounds, double startDegrees = 0,
                           double sweepDegrees = 360);

}  // namespace tarvo
