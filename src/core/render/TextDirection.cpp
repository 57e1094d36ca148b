#include "core/render/TextDirection.h"

#include <cmath>

#include "core/render/LogicalUnits.h"

namespace tarvo {
namespace {

// Tenths of a degree per radian.
constexpr double kTenthDegreesPerRadian = 572.9577951308;
constexpr double kQuarterTurnRadians = 1.570796327;
constexpr std::int32_t kFullTurnTenths = 3600;

// The escapement in tenths of a degree, 0..3599, of the baseline's angle t.
std::int32_t EscapementOf(double t) {
  std::int32_t e = ToLogical(t * kTenthDegreesPerRadian);
  if (e < 0) e += kFullTurnTenths;
  return e;
}

double BaselineAngle(const JwTextRecord& t) { return std::atan2(double{t.y1} - t.y2, double{t.x2} - t.x1); }

// The quadrant the baseline runs into: A right, B down, C left, D up (with
// the angle measured clockwise from +x).
enum class Quadrant { A, B, C, D };

Quadrant QuadrantOf(const JwTextRecord& t) {
  if (t.y1 == t.y2) return t.x1 < t.x2 ? Quadrant::A : Quadrant::C;
  if (t.x1 == t.x2) return t.y1 < t.y2 ? Quadrant::D : Quadrant::B;
  const std::int32_t a = EscapementOf(BaselineAngle(t));
  if (a < 900) return Quadrant::A;
  if (a < 1800) return Quadrant::B;
  if (a < 2700) return Quadrant::C;
  return Quadrant::D;
}

}  // namespace

bool TextIsOutside(const JwTextRecord& t, double h, const DrawingWindow& w) {
  const double x1 = t.x1, y1 = t.y1, x2 = t.x2, y2 = t.y2;
  switch (QuadrantOf(t)) {
    case Quadrant::A:
      return x2 + h < w.xmin || x1 > w.xmax || y2 > w.ymax || y1 + h < w.ymin;
    case Quadrant::B:
      return x1 + h < w.xmin || x2 > w.xmax || y2 - h > w.ymax || y1 + h < w.ymin;
    case Quadrant::C:
      return x1 < w.xmin || x2 - h > w.xmax || y1 - h > w.ymax || y2 + h < w.ymin;
    case Quadrant::D:
      break;
  }
  return x2 < w.xmin || x1 - h > w.xmax || y1 > w.ymax || y2 + h < w.ymin;
}

void SetRunDirection(TextRun& run, const JwTextRecord& text, std::int32_t h, std::int32_t w) {
  if (run.y1 == run.y2 && run.x1 < run.x2) {
    run.escapement = 0;
    run.hx = 0, run.hy = h, run.wx = w, run.wy = 0;
  } else if (run.y1 == run.y2) {
    run.escapement = 1800;
    run.hx = 0, run.hy = -std::int64_t{h}, run.wx = -std::int64_t{w}, run.wy = 0;
  } else if (run.x1 == run.x2 && run.y1 < run.y2) {
    run.escapement = 2700;
    run.hx = -std::int64_t{h}, run.hy = 0, run.wx = 0, run.wy = w;
  } else if (run.x1 == run.x2) {
    run.escapement = 900;
    run.hx = h, run.hy = 0, run.wx = 0, run.wy = -std::int64_t{w};
  } else {
    const double t = BaselineAngle(text);
    const double u = t + kQuarterTurnRadians;
    run.escapement = EscapementOf(t);
    run.hx = ToLogical(-(h * std::cos(u)));
    run.hy = ToLogical(h * std::sin(u));
    run.wx = ToLogical(w * std::cos(t));
    run.wy = ToLogical(-(w * std::sin(t)));
  }
  run.sx = run.hx * 6 / 16;
  run.sy = run.hy * 6 / 16;
}

}  // namespace tarvo
