// The arc walker of LineStyleDrawer: steps along an ellipse in chords (about
// two logical units for solid arcs, one dash for dashed ones), clips each
// chord to the window and draws the drawn ones.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/render/ArcAngles.h"
#include "core/render/DashPatterns.h"
#include "core/render/LineStyleDrawer.h"
#include "core/render/LogicalUnits.h"
#include "core/render/SegmentClip.h"

namespace tarvo {
namespace {

// A dash whose correction went far (a very flat ellipse) still follows the
// curve with at most this many points.
constexpr int kMaxFollowPoints = 4096;
// The step of a solid arc, in logical units along the x semi-axis.
constexpr double kSolidStep = 2.0;

struct Point {
  double x = 0, y = 0;
};

class Ellipse {
 public:
  Ellipse(double cx, double cy, double rx, double ry, std::int32_t tilt)
      : cx_(cx), cy_(cy), rx_(rx), ry_(ry), tilted_(tilt != 0) {
    const double p = tilt * kRadiansPerAngleUnit;
    cosTilt_ = std::cos(p);
    sinTilt_ = std::sin(p);
  }

  Point At(double t) const { return From(std::cos(t), std::sin(t)); }
  // The point of the angle whose cosine and sine these are.
  Point From(double cosine, double sine) const {
    const double x = rx_ * cosine;
    const double y = ry_ * sine;
    if (!tilted_) return {cx_ + x, cy_ + y};
    return {cx_ + x * cosTilt_ - y * sinTilt_, cy_ + x * sinTilt_ + y * cosTilt_};
  }
  // How far a point may move per unit of error in its cosine and sine.
  double Reach() const { return std::abs(rx_) + std::abs(ry_); }

 private:
  double cx_, cy_, rx_, ry_;
  bool tilted_;
  double cosTilt_ = 1, sinTilt_ = 0;
};

// The points of a solid walk, one constant step apart, without a sine and a
// cosine per step: the last exact cosine and sine are turned by the step,
// which drifts from the exact values by a little each step (the rounding of
// the turn and of the walk's own sum of angles). A point is taken so only
// while that drift cannot change the logical point it truncates to, and only
// deep inside the window, where nothing but truncation depends on it;
// anywhere else, and every few steps, it is computed exactly again. The walk
// draws the very pixels of exact points, a good deal faster.
class SolidSteps {
 public:
  SolidSteps(const Ellipse& ellipse, double step)
      : ellipse_(ellipse), turnCos_(std::cos(step)), turnSin_(std::sin(step)) {}

  // Forgets the turned values: the next point is exact.
  void Restart() { turned_ = kMostTurns; }

  // The point of angle t, which the walk reached from the angle of the last
  // point by one step; deep says the last point lay deep inside the window.
  Point At(double t, bool deep, const DrawingWindow& window) {
    if (deep && turned_ < kMostTurns) {
      const double c = cos_ * turnCos_ - sin_ * turnSin_;
      const double s = sin_ * turnCos_ + cos_ * turnSin_;
      const Point p = ellipse_.From(c, s);
      // The walk's sum of angles rounds by half a spacing of doubles near t
      // at each step; the turn itself and its multiplications by a few more.
      const double driftPerTurn = (std::abs(t) + kTurnRoundings) * kHalfSpacing * kSafety;
      const double drift = (turned_ + 1) * driftPerTurn * ellipse_.Reach() +
                           kHalfSpacing * kSafety * (std::abs(p.x) + std::abs(p.y) + ellipse_.Reach());
      if (TruncatesAlike(p.x, drift) && TruncatesAlike(p.y, drift) && Inside(p, window, drift)) {
        cos_ = c;
        sin_ = s;
        ++turned_;
        return p;
      }
    }
    cos_ = std::cos(t);
    sin_ = std::sin(t);
    turned_ = 0;
    return ellipse_.From(cos_, sin_);
  }

 private:
  // Turns between exact points; half the relative spacing of doubles; the
  // roundings of one turn (its cosine and sine, products and sums), in
  // units of that; and room to spare.
  static constexpr int kMostTurns = 16;
  static constexpr double kHalfSpacing = 1.12e-16;
  static constexpr double kTurnRoundings = 8;
  static constexpr double kSafety = 2;

  static bool TruncatesAlike(double v, double drift) { return ToLogical(v - drift) == ToLogical(v + drift); }
  static bool Inside(const Point& p, const DrawingWindow& w, double drift) {
    return p.x - drift > w.xmin && p.x + drift < w.xmax && p.y - drift > w.ymin && p.y + drift < w.ymax;
  }

  const Ellipse& ellipse_;
  double turnCos_, turnSin_;
  double cos_ = 1, sin_ = 0;
  int turned_ = kMostTurns;
};

// How far p lies outside the window along the worse axis; 0 inside.
double DistanceOutside(const Point& p, const DrawingWindow& w) {
  return std::max({w.xmin - p.x, p.x - w.xmax, p.y - w.ymax, w.ymin - p.y, 0.0});
}

// Draws one chord; returns how many pieces (lines and pixels) it took.
std::int64_t DrawChord(Surface& surface, const DrawingWindow& clip, const Point& from, const Point& to, Colour dotColor,
                       const Ellipse* follow, double t0, double t, double followSpacing) {
  Segment chord{from.x, from.y, to.x, to.y};
  if (!ClipChord(chord, clip)) return 0;
  const std::int32_t ax = ToLogical(chord.x1), ay = ToLogical(chord.y1);
  const std::int32_t bx = ToLogical(chord.x2), by = ToLogical(chord.y2);
  if (ax == bx && ay == by) {
    surface.SetPixelV(ax, ay, dotColor);
    return 1;
  }
  surface.MoveTo(ax, ay);
  if (follow == nullptr) {
    surface.LineTo(bx, by);
    return 1;
  }
  // A long dash follows the curve; these points are not clipped.
  std::int64_t pieces = 1;
  for (int m = 1; m <= kMaxFollowPoints; ++m, ++pieces) {
    const double u = t0 + m * followSpacing;
    if (!(u < t)) break;
    const Point p = follow->At(u);
    surface.LineTo(ToLogical(p.x), ToLogical(p.y));
  }
  const Point end = follow->At(t);
  surface.LineTo(ToLogical(end.x), ToLogical(end.y));
  return pieces;
}

// One step of the walk from angle t0 with pattern element k: the dash (or
// gap) taken, corrected once so that its chord has about the element's length.
struct WalkStep {
  double t = 0;  // the angle reached
  Point p;       // the point reached
  double step = 0;
  bool drawn = true;
  double elementLength = 0;
};

WalkStep StepAlong(const Ellipse& ellipse, const DashPattern& pattern, double patternUnit, double rx, double t0,
                   const Point& q0, int k) {
  WalkStep s;
  if (pattern.count == 0) {
    s.elementLength = kSolidStep;
    s.step = kSolidStep / rx;
    s.t = t0 + s.step;
    s.p = ellipse.At(s.t);
    return s;
  }
  s.elementLength = pattern.lengths[k] * patternUnit;
  s.drawn = k % 2 == 0;
  s.step = s.elementLength / rx;
  s.t = t0 + s.step;
  s.p = ellipse.At(s.t);
  const double dx = s.p.x - q0.x, dy = s.p.y - q0.y;
  const double d = dx * dx + dy * dy;
  if (d > 0 && std::abs(d - s.elementLength * s.elementLength) >= 0.6) {
    s.step = s.step * s.elementLength / std::sqrt(d);
    s.t = t0 + s.step;
    s.p = ellipse.At(s.t);
  }
  return s;
}

}  // namespace

// Two open points get a definite answer here. An arc without x semi-axis
// (radius 0, or a negative one) would divide its step by zero or walk
// backwards: it is drawn as the one pixel of its start point, which is its
// centre for radius 0, when that lies in the window. And a walk always ends:
// a step that does not move the angle forward ends it, and the end angle is
// computed in 64 bits.
//
// Far from the window nothing is drawn, but the dashes that come back into
// it must stand where the walk of the whole curve puts them. Where the steps
// do not depend on where the walk is (solid arcs, and circles, whose chords
// have the same length everywhere), the walk skips the stretch that cannot
// come within reach of the window in whole pattern periods of those exact
// steps, so that a huge zoomed circle costs only the part of it near the
// window. On other ellipses each step's correction depends on where it
// starts: the walk takes every step, drawing none while far away, when the
// whole walk fits in what is left of the pass's budget of steps
// (farStepsLeft); a longer one (an ellipse millions of pixels across, or
// many large ones) skips in uncorrected periods, and its dashes may then
// shift. A walk whose rest cannot come back within reach of the window, the
// curve moving at most so fast, ends at once.
//
// An arc that has drawn its share of pieces, or one of a pass whose share is
// spent, goes on solid in at most kSpentArcChords chords.
void LineStyleDrawer::DrawArc(double cx, double cy, double rx, double ry, std::int32_t start, std::int32_t end,
                              std::int32_t tilt) {
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) return;
  const DashPattern& pattern = DashPatternOf(usePrintTable != 0, lineType);
  const Ellipse ellipse(cx, cy, rx, ry, tilt);

  std::int64_t endAngle = end;
  if (start >= endAngle) endAngle += kAngleFullTurn;
  double t = start * kRadiansPerAngleUnit;
  const double tEnd = static_cast<double>(endAngle) * kRadiansPerAngleUnit;
  Point p = ellipse.At(t);
  if (!(rx > 0)) {
    Spend(DrawChord(*surface, deviceClip, p, p, dotColor, nullptr, t, t, 0));
    return;
  }

  const double solidStep = kSolidStep / rx;
  const bool uniformSteps = pattern.count == 0 || rx == std::abs(ry);
  double periodLength = pattern.count == 0 ? kSolidStep : 0;
  double longestElement = kSolidStep;
  for (int i = 0; i < pattern.count; ++i) {
    periodLength += pattern.lengths[i] * patternUnit;
    longestElement = std::max(longestElement, pattern.lengths[i] * patternUnit);
  }
  // One period in uncorrected steps; a solid walk's steps are never corrected.
  double period = periodLength / rx;
  bool periodExact = pattern.count == 0;
  const double speed = std::max(rx, std::abs(ry));  // the curve moves at most this far per radian
  const double reach = longestElement + kSolidStep;
  bool exactSteps = uniformSteps;
  if (!exactSteps) {
    // At most this many steps: the curve's length over the pattern's, times its elements.
    const double steps = speed * std::max(tEnd - t, 0.0) / periodLength * pattern.count;
    exactSteps = steps <= static_cast<double>(farStepsLeft);
    if (exactSteps) farStepsLeft -= static_cast<std::int64_t>(steps);
  }

  // A point this far inside the window leaves the next step, its chord and
  // the decisions about them entirely inside.
  const double deepMargin = reach + speed * solidStep + 2 * kSolidStep;
  SolidSteps solid(ellipse, solidStep);
  const auto deepInside = [&](const Point& q) {
    return q.x > deviceClip.xmin + deepMargin && q.x < deviceClip.xmax - deepMargin &&
           q.y > deviceClip.ymin + deepMargin && q.y < deviceClip.ymax - deepMargin;
  };

  int k = 0;
  std::int64_t drawnPieces = 0;
  // Once coarse: solid, in steps of coarseStep.
  bool coarse = false;
  double coarseStep = 0;
  const auto becomeCoarse = [&] {
    coarse = true;
    coarseStep = std::max(solidStep, (tEnd - t) / kSpentArcChords);
  };
  if (Spent()) becomeCoarse();
  for (;;) {
    // A walk that starts past its end is its one chord, however far away.
    const double away = t < tEnd ? DistanceOutside(p, deviceClip) - reach : 0;
    if (away > 0 && away > speed * (tEnd - t)) return;  // the rest of the arc stays outside
    if (away > 0 && (uniformSteps || !exactSteps || coarse)) {
      if (uniformSteps && !periodExact) {
        // A uniform walk's steps, taken anywhere, are the ones it takes everywhere.
        period = 0;
        for (int i = 0; i < pattern.count; ++i)
          period += StepAlong(ellipse, pattern, patternUnit, rx, 0, ellipse.At(0), i).step;
        periodExact = true;
      }
      const double periods = std::floor(away / speed / period);
      if (periods >= 1) {
        t += periods * period;
        if (t >= tEnd) return;  // the rest of the arc stays outside
        p = ellipse.At(t);
        solid.Restart();
      }
    }

    const Point q0 = p;
    const double t0 = t;
    WalkStep s;
    if (pattern.count == 0 || coarse) {
      // A solid step as StepAlong takes it, with its points turned; once
      // coarse, a longer one.
      s.elementLength = kSolidStep;
      s.step = coarse ? coarseStep : solidStep;
      s.t = t0 + s.step;
      s.p = coarse ? ellipse.At(s.t) : solid.At(s.t, deepInside(q0), deviceClip);
    } else {
      s = StepAlong(ellipse, pattern, patternUnit, rx, t0, q0, k);
    }
    if (pattern.count > 0 && !coarse) k = k + 1 == pattern.count ? 0 : k + 1;
    t = s.t;
    p = s.p;
    // A step too small for the angle's precision (or lost in an overflow)
    // would repeat for ever: the walk ends there.
    if (s.elementLength > 0 && !(t > t0)) return;

    const bool last = t > tEnd;
    if (last) {
      t = tEnd;
      p = ellipse.At(tEnd);
    }
    // The chord and the curve it follows stay within this of its start.
    const bool far = DistanceOutside(q0, deviceClip) > speed * std::abs(t - t0) + kSolidStep;
    if (s.drawn && !far) {
      const bool follows = !coarse && pattern.count > 0 && s.step > solidStep;
      const double spacing = std::max(solidStep, (t - t0) / kMaxFollowPoints);
      const std::int64_t pieces =
          DrawChord(*surface, deviceClip, q0, p, dotColor, follows ? &ellipse : nullptr, t0, t, spacing);
      drawnPieces += pieces;
      Spend(pieces);
      if (!coarse && (drawnPieces >= kMaxPiecesPerEntity || Spent())) becomeCoarse();
    }
    if (last) return;
  }
}

}  // namespace tarvo
