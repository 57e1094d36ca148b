#pragma once
// The pixels of ellipses on an integer box, written without a path
// rasteriser: the one-pixel outline through the centres of the box's border
// pixels, and the rows of pixels whose centres lie inside a filled ellipse.
// Only pixels inside the clip rectangle are visited, however large the
// ellipse, so a deep zoom costs no more than the image's size.
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace tarvo {

// Whether direction d lies on the counter-clockwise sweep from direction
// from to direction to (x right, y up). Equal directions sweep the whole turn.
inline bool InCounterClockwiseSweep(QPointF from, QPointF to, QPointF d) {
  const auto cross = [](QPointF p, QPointF q) { return p.x() * q.y() - p.y() * q.x(); };
  const double span = cross(from, to);
  const bool afterFrom = cross(from, d) >= 0;
  const bool beforeTo = cross(d, to) >= 0;
  if (span > 0) return afterFrom && beforeTo;
  if (span < 0) return afterFrom || beforeTo;
  return QPointF::dotProduct(from, to) > 0 || afterFrom;
}

// The centre and semi-axes, in pixel centres, of the ellipse whose leftmost,
// rightmost, top and bottom pixels are the edges of box.
struct PixelEllipseAxes {
  explicit PixelEllipseAxes(const QRect& box)
      : cx((double(box.left()) + box.right()) / 2),
        cy((double(box.top()) + box.bottom()) / 2),
        a((double(box.right()) - box.left()) / 2),
        b((double(box.bottom()) - box.top()) / 2) {}
  // The direction of pixel (x, y) in the ellipse's parametric plane, y up.
  QPointF ParametricDirection(int x, int y) const { return {(x - cx) * b, (cy - y) * a}; }

  double cx, cy, a, b;
};

// Visits visit(x, y) for the outline pixels of the ellipse whose leftmost,
// rightmost, top and bottom pixels are the edges of box. Where the curve is
// flatter than 45 degrees each column gets the pixel nearest the curve,
// elsewhere each row does, so the outline is one pixel thin and 8-connected.
// Pixels where the regions meet or on the axes may be visited twice.
template <typename Visit>
void WalkPixelEllipse(const QRect& box, const QRect& clip, Visit&& visit) {
  const QRect visible = box & clip;
  if (visible.isEmpty()) return;
  const auto [cx, cy, a, b] = PixelEllipseAxes(box);
  if (a == 0 || b == 0) {
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
      for (int x = visible.left(); x <= visible.right(); ++x) visit(x, y);
    }
    return;
  }
  const double diagonal = std::sqrt(a * a + b * b);
  const auto inClipRows = [&](int y) { return y >= clip.top() && y <= clip.bottom(); };
  const auto inClipColumns = [&](int x) { return x >= clip.left() && x <= clip.right(); };
  // Ties round towards the centre, so that both halves mirror each other.
  const double reachX = a * a / diagonal;
  const int firstColumn = static_cast<int>(std::max<double>(visible.left(), std::ceil(cx - reachX)));
  const int lastColumn = static_cast<int>(std::min<double>(visible.right(), std::floor(cx + reachX)));
  for (int x = firstColumn; x <= lastColumn; ++x) {
    const double u = (x - cx) / a;
    const double dy = b * std::sqrt(std::max(0.0, 1 - u * u));
    const int upper = static_cast<int>(std::floor(cy - dy + 0.5));
    const int lower = static_cast<int>(std::ceil(cy + dy - 0.5));
    if (inClipRows(upper)) visit(x, upper);
    if (lower != upper && inClipRows(lower)) visit(x, lower);
  }
  const double reachY = b * b / diagonal;
  const int firstRow = static_cast<int>(std::max<double>(visible.top(), std::ceil(cy - reachY)));
  const int lastRow = static_cast<int>(std::min<double>(visible.bottom(), std::floor(cy + reachY)));
  for (int y = firstRow; y <= lastRow; ++y) {
    const double v = (y - cy) / b;
    const double dx = a * std::sqrt(std::max(0.0, 1 - v * v));
    const int west = static_cast<int>(std::floor(cx - dx + 0.5));
    const int east = static_cast<int>(std::ceil(cx + dx - 0.5));
    if (inClipColumns(west)) visit(west, y);
    if (east != west && inClipColumns(east)) visit(east, y);
  }
}

// Visits span(y, x0, x1) for each row of the pixels whose centres lie
// strictly inside the ellipse inscribed in area (pixel edges), x0 <= x1.
template <typename Span>
void FillPixelEllipse(const QRectF& area, const QRect& clip, Span&& span) {
  const double cx = area.center().x(), cy = area.center().y();
  const double a = area.width() / 2, b = area.height() / 2;
  if (a <= 0 || b <= 0) return;
  const int firstRow = static_cast<int>(std::max<double>(clip.top(), std::floor(area.top())));
  const int lastRow = static_cast<int>(std::min<double>(clip.bottom(), std::ceil(area.bottom())));
  for (int y = firstRow; y <= lastRow; ++y) {
    const double v = (y + 0.5 - cy) / b;
    if (v * v >= 1) continue;
    const double halfWidth = a * std::sqrt(1 - v * v);
    const int x0 = static_cast<int>(std::max<double>(clip.left(), std::floor(cx - halfWidth - 0.5) + 1));
    const int x1 = static_cast<int>(std::min<double>(clip.right(), std::ceil(cx + halfWidth - 0.5) - 1));
    if (x0 <= x1) span(y, x0, x1);
  }
}

}  // namespace tarvo
