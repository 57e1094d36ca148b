#include "core/platform/EllipsePoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarvo {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kFewestPointsPerTurn = 8;
constexpr double kMostDeviation = 0.5;

// The inscribed ellipse: centre and semi-axes.
struct Axes {
  double cx, cy, a, b;
};

Axes AxesOf(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return {(double(left) + right) / 2, (double(top) + bottom) / 2, std::abs(double(right) - left) / 2,
          std::abs(double(bottom) - top) / 2};
}

std::int32_t Nearest(double v) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min(), kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::round(v), kLow, kHigh));
}

// The parameter t of the ellipse point (cx + a cos t, cy + b sin t) on the
// ray from the centre through p; a ray from the centre itself points along +x.
double ParameterOf(const Axes& e, LogicalPoint p) {
  const double dx = (p.x - e.cx) * e.b, dy = (p.y - e.cy) * e.a;
  return dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx);
}

std::vector<LogicalPoint> Walk(const Axes& e, double from, double sweep) {
  // A chord of the angle step leaves the curve by radius x (1 - cos(step / 2)) at most.
  const double radius = std::max(e.a, e.b);
  const double fitting = radius > kMostDeviation ? 2 * std::acos(1 - kMostDeviation / radius) : kTurn;
  const double step = std::clamp(fitting, kTurn / kMostPointsPerTurn, kTurn / kFewestPointsPerTurn);
  const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / step)));
  std::vector<LogicalPoint> points;
  points.reserve(static_cast<std::size_t>(pieces) + 1);
  for (int i = 0; i <= pieces; ++i) {
    const double t = from + sweep * i / pieces;
    const LogicalPoint p{Nearest(e.cx + e.a * std::cos(t)), Nearest(e.cy + e.b * std::sin(t))};
    if (points.empty() || points.back() != p) points.push_back(p);
  }
  return points;
}

}  // namespace

std::vector<LogicalPoint> EllipsePoints(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  std::vector<LogicalPoint> points = Walk(AxesOf(left, top, right, bottom), 0, kTurn);
  // Closed exactly, whatever the rounding of the last angle.
  if (points.size() > 1 && points.back() != points.front()) points.back() = points.front();
  return points;
}

std::vector<LogicalPoint> ArcPoints(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                    LogicalPoint start, LogicalPoint end) {
  const Axes e = AxesOf(left, top, right, bottom);
  const double from = ParameterOf(e, start);
  double sweep = std::fmod(ParameterOf(e, end) - from + 2 * kTurn, kTurn);
  if (sweep == 0) sweep = kTurn;
  return Walk(e, from, sweep);
}

}  // namespace tarvo
