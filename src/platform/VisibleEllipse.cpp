#include "platform/VisibleEllipse.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo {
namespace {

// Chords inside the bounds are at most this long, in device units.
constexpr double kChord = 1.0;

struct Curve {
  double cx, cy, a, b;
  QPointF At(double t) const { return {cx + a * std::cos(t), cy - b * std::sin(t)}; }
};

// Adds the parameters in [from, to] where cos t (or sin t) equals value.
void AddCrossings(std::vector<double>& at, double value, bool ofSine, double from, double to) {
  if (!(value >= -1 && value <= 1)) return;
  const double base = ofSine ? std::asin(value) : std::acos(value);
  const double other = ofSine ? std::numbers::pi - base : -base;
  const double turn = 2 * std::numbers::pi;
  for (const double root : {base, other}) {
    for (double t = root + std::ceil((from - root) / turn) * turn; t <= to; t += turn) at.push_back(t);
  }
}

QPointF Clamped(QPointF p, const QRectF& r) {
  return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

}  // namespace

VisibleEllipse ClipEllipse(const QRectF& ellipse, const QRectF& bounds, double startDegrees, double sweepDegrees) {
  const QRectF box = ellipse.normalized();
  const Curve curve{box.center().x(), box.center().y(), box.width() / 2, box.height() / 2};
  const bool fullTurn = std::abs(sweepDegrees) >= 360;
  double from = startDegrees * std::numbers::pi / 180;
  double to = from + sweepDegrees * std::numbers::pi / 180;
  if (to < from) std::swap(from, to);

  std::vector<double> cuts{from, to};
  if (curve.a > 0) {
    AddCrossings(cuts, (bounds.left() - curve.cx) / curve.a, false, from, to);
    AddCrossings(cuts, (bounds.right() - curve.cx) / curve.a, false, from, to);
  }
  if (curve.b > 0) {
    AddCrossings(cuts, (curve.cy - bounds.top()) / curve.b, true, from, to);
    AddCrossings(cuts, (curve.cy - bounds.bottom()) / curve.b, true, from, to);
  }
  std::sort(cuts.begin(), cuts.end());

  const double step = kChord / std::max({curve.a, curve.b, kChord});
  QPolygonF around;  // the boundary of the part within bounds
  VisibleEllipse visible;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double t0 = cuts[i], t1 = cuts[i + 1];
    if (!(t1 > t0)) continue;
    const double middle = (t0 + t1) / 2;
    if (bounds.contains(curve.At(middle))) {
      QPolygonF stretch;
      const double n = std::ceil((t1 - t0) / step);
      for (double k = 0; k <= n; ++k) stretch << curve.At(t0 + (t1 - t0) * k / n);
      around << stretch;
      visible.outline.addPolygon(stretch);
    } else {
      // Outside, the curve's image on the bounds runs along their edges.
      around << Clamped(curve.At(t0), bounds) << Clamped(curve.At(middle), bounds) << Clamped(curve.At(t1), bounds);
    }
  }
  if (fullTurn && !around.isEmpty()) {
    around << around.front();
    visible.fill.addPolygon(around);
  }
  return visible;
}

}  // namespace tarvo
