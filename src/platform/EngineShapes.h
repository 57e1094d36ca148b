#pragma once
// The shapes Qt hands a paint engine as rectangles and point lists, as the
// paths our vector engines write: each of them draws only paths.
#include <QPaintEngine>
#include <QPainterPath>

namespace tarvo {

inline QPainterPath RectanglesPath(const QRectF* rects, int count) {
  QPainterPath path;
  for (int i = 0; i < count; ++i) path.addRect(rects[i]);
  path.setFillRule(Qt::WindingFill);
  return path;
}

// The points joined in order (count > 0); closed and with the mode's fill
// rule unless mode is a polyline.
inline QPainterPath PolygonPath(const QPointF* points, int count, QPaintEngine::PolygonDrawMode mode) {
  QPainterPath path(points[0]);
  for (int i = 1; i < count; ++i) path.lineTo(points[i]);
  if (mode == QPaintEngine::PolylineMode) return path;
  path.closeSubpath();
  path.setFillRule(mode == QPaintEngine::OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  return path;
}

}  // namespace tarvo
