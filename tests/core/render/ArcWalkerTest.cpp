#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>
#include <utility>

#include "core/render/LineStyleDrawer.h"
#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::RecordingSurface;
using testing::Calls;

constexpr std::int32_t kDegree = 65536;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct Walker {
  explicit Walker(int lineType, DrawingWindow clip = {-1000, 1000, 1000, -1000}) {
    drawer.Prepare(surface, clip, false, 0.1);
    drawer.lineType = lineType;
    drawer.dotColor = Rgb(9, 9, 9);
  }
  Calls Draw(double cx, double cy, double rx, double ry, std::int32_t start, std::int32_t end, std::int32_t tilt) {
    drawer.DrawArc(cx, cy, rx, ry, start, end, tilt);
    return surface.Drawn();
  }
  RecordingSurface surface;
  LineStyleDrawer drawer;
};

// Each case must end; the bound is far above what it draws and far below
// what a walk that does not end (or walks the whole huge curve) would.
struct EndingCase {
  const char* what;
  int lineType;
  double rx, ry;
  std::int32_t start, end, tilt;
  std::size_t atMost;
};

class ArcWalkEnds : public ::testing::TestWithParam<EndingCase> {};

TEST_P(ArcWalkEnds, AndDrawsLittle) {
  const EndingCase& c = GetParam();
  Walker w(c.lineType);
  EXPECT_LE(w.Draw(5, 5, c.rx, c.ry, c.start, c.end, c.tilt).size(), c.atMost) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcWalkEnds,
    ::testing::Values(EndingCase{"negative radius", 2, -10, -10, 0, 0, 0, 1},
                      EndingCase{"not-a-number radius", 1, std::nan(""), 3, 0, 0, 0, 0},
                      EndingCase{"start and end at the top of the range", 2, 10, 10, kMax, kMax, 0, 200},
                      EndingCase{"end angle that overflows when a turn is added", 1, 10, 10, kMax - 5, kMax - 10, 0,
                                 200},
                      EndingCase{"the widest range of angles", 1, 1, 1, kMin, kMax, 7, 2000},
                      EndingCase{"steps below the precision of the angle", 2, 1e18, 1e18, 0, 0, 5, 10},
                      EndingCase{"an ellipse so huge that its chords overflow", 3, 1e300, 1e300, 0, 0, 0, 10}));

// The solid walk of an ellipse inside the window as written out: every point
// computed with its own cosine and sine, a chord from each point to the next
// one step of two units (along the x semi-axis) on, the last at the end angle.
Calls ExactSolidWalk(double cx, double cy, double rx, double ry, std::int32_t start, std::int32_t end,
                     std::int32_t tilt) {
  const double kUnit = 2.663161090079496e-7;
  const double ct = std::cos(tilt * kUnit), st = std::sin(tilt * kUnit);
  const auto at = [&](double t) {
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    return tilt == 0 ? std::pair(cx + x, cy + y) : std::pair(cx + x * ct - y * st, cy + x * st + y * ct);
  };
  const auto logical = [](double v) { return std::to_string(static_cast<std::int32_t>(v)); };
  std::int64_t last = end;
  if (start >= last) last += 360LL * kDegree;
  const double tEnd = static_cast<double>(last) * kUnit;
  double t = start * kUnit;
  auto p = at(t);
  Calls calls;
  for (;;) {
    const auto q0 = p;
    t = t + 2.0 / rx;
    p = at(t);
    const bool ends = t > tEnd;
    if (ends) p = at(tEnd);
    const std::string a = logical(q0.first) + " " + logical(q0.second), b = logical(p.first) + " " + logical(p.second);
    if (a == b) {
      calls.push_back("SetPixelV " + a + " 592137");
    } else {
      calls.push_back("MoveTo " + a);
      calls.push_back("LineTo " + b);
    }
    if (ends) return calls;
  }
}

TEST(ArcWalker, SolidEllipsesDrawTheChordsOfTheirExactPoints) {
  std::mt19937 random(17);
  std::uniform_real_distribution<double> centre(-5e5, 5e5), radius(0.5, 1500), ratio(0.05, 1);
  std::uniform_int_distribution<std::int32_t> angle(0, 360 * kDegree), anyAngle(kMin, kMax);
  for (int i = 0; i < 1000; ++i) {
    const double cx = centre(random), cy = centre(random), rx = radius(random), ry = rx * ratio(random);
    const std::int32_t tilt = i % 3 == 0 ? 0 : angle(random);
    // A few start past a whole turn, as damaged records may.
    const std::int32_t start = i % 7 == 0 ? anyAngle(random) / 64 : angle(random);
    const std::int32_t end = i % 5 == 0 ? start : angle(random);
    Walker w(1, {-1e7, 1e7, 1e7, -1e7});
    ASSERT_EQ(w.Draw(cx, cy, rx, ry, start, end, tilt), ExactSolidWalk(cx, cy, rx, ry, start, end, tilt))
        << i << ": " << cx << " " << cy << " " << rx << " " << ry << " " << start << " " << end << " " << tilt;
  }
}

TEST(ArcWalker, RadiusZeroIsOnePixelAtTheCentre) {
  // Dashed or tilted, an arc without radius reaches the walker; it is the
  // one pixel of its centre.
  EXPECT_EQ(Walker(2).Draw(7.5, -3.2, 0, 0, 0, 0, 0), (Calls{"SetPixelV 7 -3 592137"}));
  EXPECT_EQ(Walker(1).Draw(7.5, -3.2, 0, 0, 0, 90 * kDegree, 30 * kDegree), (Calls{"SetPixelV 7 -3 592137"}));
  EXPECT_TRUE(Walker(1, {0, 10, 10, 0}).Draw(-5, -5, 0, 0, 0, 0, 0).empty());
}

TEST(ArcWalker, LineTypeZeroIsWalkedSolid) {
  Walker solid(1), typeZero(0);
  EXPECT_EQ(typeZero.Draw(0, 0, 30, 10, 0, 0, 30 * kDegree), solid.Draw(0, 0, 30, 10, 0, 0, 30 * kDegree));
  EXPECT_GT(typeZero.surface.CallsOf("LineTo").size(), 40u);
}

TEST(ArcWalker, HugeCircleIsWalkedOnlyNearTheWindow) {
  // A radius of a billion logical units whose top passes through a window
  // 200 units wide: the walk draws the visible stretch in two-unit chords.
  Walker w(1, {-100, 100, 100, -100});
  const double r = 1e9;
  const Calls c = w.Draw(0, -r + 5, r, r, 0, 0, 0);
  const auto lines = w.surface.CallsOf("LineTo");
  ASSERT_GT(lines.size(), 90u);
  EXPECT_LT(c.size(), 2000u);
  long minX = 0, maxX = 0;
  for (const auto& l : lines) {
    minX = std::min<long>(minX, l.args[0]);
    maxX = std::max<long>(maxX, l.args[0]);
    EXPECT_NEAR(l.args[1], 5, 1);
  }
  EXPECT_LE(minX, -98);
  EXPECT_GE(maxX, 98);
}

// Far from the window the walk moves on without drawing; a dash that then
// reaches the window must stand where the walk of the whole curve, every
// step seen from a window holding all of it, puts it.
struct FarCase {
  const char* what;
  int lineType;
  double rx, ry;
  std::int32_t tilt;
};

class ArcWalkFromFarAway : public ::testing::TestWithParam<FarCase> {};

// Where the dashes (and the dots of one pixel) begin, within half units of the origin.
std::set<std::pair<std::int64_t, std::int64_t>> DashStartsWithin(const RecordingSurface& surface, int half) {
  std::set<std::pair<std::int64_t, std::int64_t>> starts;
  for (const auto& call : surface.Calls()) {
    if (call.op != "MoveTo" && call.op != "SetPixelV") continue;
    if (std::abs(call.args[0]) < half && std::abs(call.args[1]) < half) starts.insert({call.args[0], call.args[1]});
  }
  return starts;
}

TEST_P(ArcWalkFromFarAway, PutsTheDashesWhereTheWholeWalkDoes) {
  const FarCase& c = GetParam();
  // The top of the curve passes through the small window, its start lies
  // tens of thousands of units away.
  const double p = c.tilt * (std::numbers::pi / (180.0 * kDegree));
  const double cy = 50 - std::hypot(c.rx * std::sin(p), c.ry * std::cos(p));
  Walker whole(c.lineType, {-1e7, 1e7, 1e7, -1e7});
  whole.Draw(0, cy, c.rx, c.ry, 0, 0, c.tilt);
  Walker near(c.lineType, {-100, 100, 100, -100});
  near.Draw(0, cy, c.rx, c.ry, 0, 0, c.tilt);
  const auto expected = DashStartsWithin(whole.surface, 95);
  ASSERT_GT(expected.size(), 20u) << c.what;
  EXPECT_EQ(DashStartsWithin(near.surface, 95), expected) << c.what;
  EXPECT_LT(near.surface.Calls().size(), whole.surface.Calls().size() / 20) << c.what << ": the far part is not drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcWalkFromFarAway,
                         ::testing::Values(FarCase{"dashed circle", 2, 30000, 30000, 0},
                                           FarCase{"dash-dot circle", 5, 20000, 20000, 0},
                                           FarCase{"dashed ellipse, flatness 20000", 5, 15000, 30000, 0},
                                           FarCase{"dotted ellipse, flatness 5000", 4, 30000, 15000, 0},
                                           FarCase{"dashed tilted ellipse", 3, 24000, 12000, 3 * kDegree},
                                           FarCase{"auxiliary dots on an ellipse", 9, 20000, 26000, 0}));

// An arc whose start lies more than a turn past its end is one chord, from
// its start point to its end point, however far away both lie.
TEST(ArcWalker, AStartMoreThanATurnPastTheEndDrawsItsOneChord) {
  Walker w(1, {-100, 100, 100, -100});
  const double r = 1e5;
  const Calls c = w.Draw(0, 50 - r, r, r, (360 + 91) * kDegree, 89 * kDegree, 0);
  const int y = static_cast<int>(50 - r * (1 - std::cos(std::numbers::pi / 180)));
  EXPECT_EQ(c, (Calls{"MoveTo -100 " + std::to_string(y), "LineTo 100 " + std::to_string(y)}));
}

TEST(ArcWalker, DashesFollowTheCurveBetweenTheirEnds) {
  // Type 6 begins with a dash of 27 units: on a circle of radius 20 it bends
  // through intermediate points two units apart.
  Walker w(6);
  w.Draw(0, 0, 20, 20, 0, 0, 0);
  const Calls c = w.surface.Drawn();
  ASSERT_GT(c.size(), 10u);
  EXPECT_EQ(c[0], "MoveTo 20 0");
  EXPECT_EQ(c[1], "LineTo 19 1");
  for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(c[i].rfind("LineTo", 0), 0u) << c[i];
}

}  // namespace
}  // namespace tarvo
