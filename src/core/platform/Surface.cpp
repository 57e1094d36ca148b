#include "core/platform/Surface.h"

#include <array>
#include <vector>

#include "core/platform/EllipsePoints.h"

namespace tarvo {

Colour Surface::SetPixel(std::int32_t x, std::int32_t y, Colour colour) {
  SetPixelV(x, y, colour);
  return colour;
}

void Surface::Polyline(std::span<const LogicalPoint> points) {
  if (points.empty()) return;
  MoveTo(points.front().x, points.front().y);
  for (const LogicalPoint& p : points.subspan(1)) LineTo(p.x, p.y);
}

void Surface::Outline(std::span<const LogicalPoint> points) {
  if (points.empty() || state_.pen.style == PenStyle::Null) return;
  const LogicalPoint at = state_.position;
  Polyline(points);
  MoveTo(at.x, at.y);
}

void Surface::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const std::array<LogicalPoint, 5> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
  if (state_.brush.kind != BrushSpec::Kind::Hollow) FillPolygon(std::span(corners).first(4));
  Outline(corners);
}

void Surface::Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const std::vector<LogicalPoint> outline = EllipsePoints(left, top, right, bottom);
  if (state_.brush.kind != BrushSpec::Kind::Hollow) FillPolygon(outline);
  Outline(outline);
}

void Surface::Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
                  std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) {
  Outline(ArcPoints(left, top, right, bottom, {xStart, yStart}, {xEnd, yEnd}));
}

}  // namespace tarvo
