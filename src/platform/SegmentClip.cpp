#include "platform/SegmentClip.h"

namespace tarvo {
namespace {

// Narrows [t0, t1] by the half plane p * t <= q.
bool Narrow(double p, double q, double& t0, double& t1) {
  if (p == 0) return q >= 0;
  const double t = q / p;
  if (p < 0) {
    if (t > t1) return false;
    if (t > t0) t0 = t;
  } else {
    if (t < t0) return false;
    if (t < t1) t1 = t;
  }
  return true;
}

}  // namespace

bool ClipSegment(QLineF& line, const QRectF& rect) {
  const double dx = line.dx();
  const double dy = line.dy();
  const QPointF start = line.p1();
  double t0 = 0;
  double t1 = 1;
  if (!Narrow(-dx, start.x() - rect.left(), t0, t1) || !Narrow(dx, rect.right() - start.x(), t0, t1) ||
      !Narrow(-dy, start.y() - rect.top(), t0, t1) || !Narrow(dy, rect.bottom() - start.y(), t0, t1)) {
    return false;
  }
  line = QLineF(start + QPointF(dx * t0, dy * t0), start + QPointF(dx * t1, dy * t1));
  return true;
}

}  // namespace tarvo
