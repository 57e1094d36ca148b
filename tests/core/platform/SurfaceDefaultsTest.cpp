// What a surface gets for free: the state its calls set, kept with a device
// context's first values, and the composite calls drawn through the
// primitives of a back end that has nothing better.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/platform/EllipsePoints.h"
#include "core/platform/Surface.h"

namespace tarvo {
namespace {

// Implements only the primitives, and keeps what they were asked to draw.
class PrimitiveSurface final : public Surface {
 public:
  // The pen is kept by value with each line, so a pen selected later does not change what was
  // recorded.
  struct Line {
    LogicalPoint from, to;
    PenSpec pen;
  };
  // The two lists grow together: pixelColours[i] belongs to pixels[i].
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override {
    pixels.push_back({x, y});
    pixelColours.push_back(colour);
  }
  // Copies the points, because a span does not own them and they may be gone after the call.
  void FillPolygon(std::span<const LogicalPoint> points) override { fills.emplace_back(points.begin(), points.end()); }
  void TextOut(std::int32_t, std::int32_t, std::string_view text) override { texts.emplace_back(text); }

  std::vector<Line> lines;
  std::vector<std::vector<LogicalPoint>> fills;
  std::vector<LogicalPoint> pixels;
  std::vector<Colour> pixelColours;
  std::vector<std::string> texts;

 protected:
  // The call gives just the end point; the start is read from the state. This works because the
  // surface moves its position after this call and not before it.
  void DrawLineTo(std::int32_t x, std::int32_t y) override { lines.push_back({State().position, {x, y}, State().pen}); }
};

constexpr BrushSpec kRed{BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 0, 0)};
// A default brush is hollow, while a new surface starts with a solid white one. Tests that want no
// filling must therefore select this one.
constexpr BrushSpec kHollow{};
constexpr PenSpec kNoPen{PenStyle::Null, 0, 0};

// The corners the lines pass through, in order, when each starts where the one before ended.
std::vector<LogicalPoint> Path(const std::vector<PrimitiveSurface::Line>& lines) {
  std::vector<LogicalPoint> path;
  for (const auto& line : lines) {
    // The first line gives both its ends and each later one its end, so three joined lines give
    // four corners. Without lines the path is empty, which callers check before they use front()
    // or back().
    if (path.empty()) path.push_back(line.from);
    // A gap is reported without stopping the walk, so the caller still gets a path to compare.
    EXPECT_EQ(line.from, path.back()) << "the lines run on from one another";
    path.push_back(line.to);
  }
  return path;
}

// How far p lies from the ellipse of centre (cx, cy) and semi-axes a, b, in
// units along its normal, about.
double OffEllipse(LogicalPoint p, double cx, double cy, double a, double b) {
  // Scales the ellipse to the unit circle, takes the distance from that circle and scales it back
  // by the shorter semi-axis. With semi-axes 200 and 150, (0, 151) gives 1/150 * 150 = 1. On the
  // long axis the result is too small: (201, 0) gives 1/200 * 150 = 0.75.
  const double u = (p.x - cx) / a, v = (p.y - cy) / b;
  return std::abs(std::hypot(u, v) - 1) * std::min(a, b);
}

TEST(SurfaceState, StartsAsADeviceContextDoes) {
  PrimitiveSurface s;
  EXPECT_EQ(s.State().pen, (PenSpec{PenStyle::Solid, 0, Rgb(0, 0, 0)}));
  EXPECT_EQ(s.State().brush, (BrushSpec{BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 255, 255)}));
  EXPECT_EQ(s.State().bkMode, BackgroundMode::Opaque);
  EXPECT_EQ(s.State().bkColour, Rgb(255, 255, 255));
  EXPECT_EQ(s.State().rop, RasterOp::CopyPen);
  EXPECT_EQ(s.State().position, (LogicalPoint{0, 0}));
  EXPECT_EQ(s.State().textAlign, kAlignLeft | kAlignTop);
  EXPECT_EQ(s.State().font, 0);
}

TEST(SurfaceState, KeepsWhatTheCallsSetAndAnswersWhatWasSelectedBefore) {
  PrimitiveSurface s;
  const PenSpec blue{PenStyle::Dot, 3, Rgb(0, 0, 255)};
  // The answer is the pen selected before, here the surface's first pen, which equals a default
  // PenSpec. The next line puts that pen back and gets the blue one in return.
  EXPECT_EQ(s.SelectPen(blue), PenSpec{});
  EXPECT_EQ(s.SelectPen(PenSpec{}), blue);
  EXPECT_EQ(s.SelectBrush(kRed), SurfaceState::kInitialBrush);
  Mapping mapping;
  mapping.mode = Mapping::Mode::LoMetric;
  s.SetMapping(mapping);
  s.SetBkMode(BackgroundMode::Transparent);
  s.SetBkColor(Rgb(1, 2, 3));
  s.SetROP2(RasterOp::NotXorPen);
  s.SetTextAlign(kAlignBaseline);
  s.SetTextColor(Rgb(4, 5, 6));
  s.MoveTo(-7, 8);
  EXPECT_EQ(s.SelectFont(3), 0);
  // A reference to the live state and not a copy, so the font checks after DeleteFont see its
  // effect.
  const SurfaceState& state = s.State();
  EXPECT_EQ(s.GetMapping(), mapping);
  EXPECT_EQ(state.brush, kRed);
  EXPECT_EQ(state.bkMode, BackgroundMode::Transparent);
  EXPECT_EQ(state.bkColour, Rgb(1, 2, 3));
  EXPECT_EQ(state.rop, RasterOp::NotXorPen);
  EXPECT_EQ(state.textAlign, kAlignBaseline);
  EXPECT_EQ(state.textColour, Rgb(4, 5, 6));
  EXPECT_EQ(state.position, (LogicalPoint{-7, 8}));
  // Font 3 is selected at this point, so deleting font 2 must leave the selection alone.
  s.DeleteFont(2);
  EXPECT_EQ(state.font, 3) << "another font goes without the selected one";
  s.DeleteFont(3);
  EXPECT_EQ(state.font, 0) << "the surface's own font is selected once the selected one goes";
}

TEST(SurfaceState, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  PrimitiveSurface s;
  s.MoveTo(1, 2);
  s.LineTo(5, 2);
  s.LineTo(5, 9);
  ASSERT_EQ(s.lines.size(), 2u);
  // The second line has no MoveTo of its own; it starts at (5, 2) because the first LineTo moved
  // the position there.
  EXPECT_EQ(Path(s.lines), (std::vector<LogicalPoint>{{1, 2}, {5, 2}, {5, 9}}));
  EXPECT_EQ(s.State().position, (LogicalPoint{5, 9}));
}

TEST(SurfaceDefaults, SetPixelSetsThePixelAndAnswersItsColour) {
  PrimitiveSurface s;
  // Passes through the SetPixelV primitive, which returns nothing, so the answer is the colour
  // that was handed in.
  EXPECT_EQ(s.SetPixel(3, 4, Rgb(9, 8, 7)), Rgb(9, 8, 7));
  EXPECT_EQ(s.pixels, (std::vector<LogicalPoint>{{3, 4}}));
  EXPECT_EQ(s.pixelColours, (std::vector<Colour>{Rgb(9, 8, 7)}));
}

TEST(SurfaceDefaults, PolylineMovesToItsFirstPointAndEndsAtItsLast) {
  PrimitiveSurface s;
  const std::vector<LogicalPoint> points{{0, 0}, {10, 0}, {10, 5}, {-3, 5}};
  s.Polyline(points);
  // The position was never set to the first point by the test; Polyline moves there itself, so no
  // stray line leads to it.
  EXPECT_EQ(Path(s.lines), points);
  EXPECT_EQ(s.State().position, (LogicalPoint{-3, 5}));
  // An empty list must neither draw nor read a first point. The count stays at the three lines
  // that the four points gave.
  s.Polyline({});
  EXPECT_EQ(s.lines.size(), 3u);
}

struct RectangleCase {
  const char* what;
  PenSpec pen;
  BrushSpec brush;
  // What the case expects: a fill when the brush is not hollow, an outline when the pen is not the
  // null pen.
  bool filled, outlined;
};

class RectangleDefault : public ::testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleDefault, FillsWithTheBrushOutlinesWithThePenAndLeavesThePosition) {
  const RectangleCase& c = GetParam();
  PrimitiveSurface s;
  s.SelectPen(c.pen);
  s.SelectBrush(c.brush);
  // A place off the rectangle, so that a position left on one of its corners would be noticed at
  // the end.
  s.MoveTo(50, 60);
  s.Rectangle(10, 40, 30, 20);
  // The corners start at (left, top) and go on to (right, top). The top, 40, is greater than the
  // bottom, 20, and the coordinates are passed on without being swapped or shrunk.
  const std::vector<LogicalPoint> corners{{10, 40}, {30, 40}, {30, 20}, {10, 20}};
  // Both branches need the same type, hence the empty list spelled through decltype.
  EXPECT_EQ(s.fills, c.filled ? std::vector<std::vector<LogicalPoint>>{corners} : decltype(s.fills){}) << c.what;
  if (c.outlined) {
    // The filled polygon lists four corners and closes by itself. The outline has to be drawn back
    // to its first corner, so it takes four lines and gives five points.
    std::vector<LogicalPoint> closed = corners;
    closed.push_back(corners.front());
    EXPECT_EQ(Path(s.lines), closed) << c.what;
    // Shows that the outline is drawn with the selected pen and not with one chosen by Rectangle.
    EXPECT_EQ(s.lines.front().pen, c.pen) << c.what;
  } else {
    EXPECT_TRUE(s.lines.empty()) << c.what;
  }
  EXPECT_EQ(s.State().position, (LogicalPoint{50, 60})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RectangleDefault,
                         ::testing::Values(RectangleCase{"pen and brush", PenSpec{}, kRed, true, true},
                                           RectangleCase{"hollow brush", PenSpec{}, kHollow, false, true},
                                           RectangleCase{"no pen", kNoPen, kRed, true, false},
                                           RectangleCase{"neither", kNoPen, kHollow, false, false}));

TEST(SurfaceDefaults, EllipseIsOneClosedRingOfChordsCloseToTheCurve) {
  PrimitiveSurface s;
  s.SelectBrush(kRed);
  s.Ellipse(-200, 150, 200, -150);  // semi-axes 200 and 150 about the origin
  // Must hold before fills.front() is read below, which is undefined on an empty vector.
  ASSERT_EQ(s.fills.size(), 1u);
  const std::vector<LogicalPoint> ring = Path(s.lines);
  // Unlike the rectangle's, the filled ring repeats its first point at the end, so it equals the
  // outline's path exactly.
  EXPECT_EQ(ring, s.fills.front()) << "the outline goes round what is filled";
  ASSERT_GT(ring.size(), 16u);
  EXPECT_EQ(ring.front(), ring.back());
  EXPECT_EQ(ring.front(), (LogicalPoint{200, 0}));
  // Points are whole units. Rounding moves each coordinate by up to half a unit, about 0.71 along
  // the diagonal, which the limit of 1 allows for.
  for (const LogicalPoint& p : ring) EXPECT_LE(OffEllipse(p, 0, 0, 200, 150), 1.0) << p.x << "," << p.y;
  // Consecutive points close enough that no chord strays from the curve by more than about a unit.
  for (std::size_t i = 1; i < ring.size(); ++i) {
    // The division drops halves toward zero, so (199 + 200) / 2 gives 199. That adds up to half a
    // unit per coordinate to the chord's own distance, hence the wider limit of 1.5.
    const LogicalPoint mid{(ring[i - 1].x + ring[i].x) / 2, (ring[i - 1].y + ring[i].y) / 2};
    EXPECT_LE(OffEllipse(mid, 0, 0, 200, 150), 1.5) << i;
  }
}

TEST(SurfaceDefaults, AHugeEllipseTakesABoundedNumberOfChords) {
  // The width is 4000000000, more than the 2147483647 a 32-bit signed integer holds, so the size
  // and the centre have to be worked out in a wider type.
  const std::vector<LogicalPoint> ring = EllipsePoints(-2000000000, 2000000000, 2000000000, -2000000000);
  // The one extra point is the first, repeated to close the ring.
  EXPECT_LE(ring.size(), static_cast<std::size_t>(kMostPointsPerTurn) + 1);
  EXPECT_EQ(ring.front(), ring.back());
  EXPECT_EQ(ring.front(), (LogicalPoint{2000000000, 0}));
}

TEST(SurfaceDefaults, AnEllipseOfNoSizeIsOnePoint) {
  // With both semi-axes zero there is no curve to divide, and the ring shrinks to its centre
  // without a repeated closing point.
  EXPECT_EQ(EllipsePoints(5, 5, 5, 5), (std::vector<LogicalPoint>{{5, 5}}));
}

struct ArcCase {
  const char* what;
  std::int32_t left, top, right, bottom;
  // These give the directions of rays from the centre and need not lie on the ellipse: (300, 0)
  // and (100, 0) name the same ray.
  LogicalPoint start, end;
  // Where the arc begins and ends, and a point of the ellipse it passes
  // through and one it leaves out.
  LogicalPoint first, last, through, outside;
};

class ArcDefault : public ::testing::TestWithParam<ArcCase> {};

// Whether one of the path's chords passes within about a unit of p.
bool Passes(const std::vector<LogicalPoint>& path, LogicalPoint p) {
  // A path of fewer than two points has no chord, so it passes nothing.
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double ax = path[i - 1].x, ay = path[i - 1].y, dx = path[i].x - ax, dy = path[i].y - ay;
    const double length2 = dx * dx + dy * dy;
    // The place on the chord nearest to p, as a fraction from 0 at its start to 1 at its end. For
    // the chord (0, 0) to (10, 0) and p = (4, 1) it is 40 / 100 = 0.4, which leaves a distance of
    // 1. The clamp keeps the place on the chord, and a chord of no length uses 0 to avoid dividing
    // by zero.
    const double t = length2 > 0 ? std::clamp(((p.x - ax) * dx + (p.y - ay) * dy) / length2, 0.0, 1.0) : 0;
    if (std::hypot(ax + t * dx - p.x, ay + t * dy - p.y) <= 1.5) return true;
  }
  return false;
}

TEST_P(ArcDefault, RunsCounterClockwiseFromTheStartRayToTheEndRay) {
  const ArcCase& c = GetParam();
  PrimitiveSurface s;
  s.SelectBrush(kRed);  // an arc is never filled
  // A place the arcs neither start nor end at, so the last check shows that the position was put
  // back.
  s.MoveTo(-5, -5);
  s.Arc(c.left, c.top, c.right, c.bottom, c.start.x, c.start.y, c.end.x, c.end.y);
  EXPECT_TRUE(s.fills.empty()) << c.what;
  const std::vector<LogicalPoint> path = Path(s.lines);
  // Stops here when nothing was drawn, since front() and back() need at least one point.
  ASSERT_FALSE(path.empty()) << c.what;
  EXPECT_EQ(path.front(), c.first) << c.what;
  EXPECT_EQ(path.back(), c.last) << c.what;
  EXPECT_TRUE(Passes(path, c.through)) << c.what;
  // Guards the direction: an arc run the wrong way round has the right two ends but passes through
  // this point.
  EXPECT_FALSE(Passes(path, c.outside)) << c.what;
  EXPECT_EQ(s.State().position, (LogicalPoint{-5, -5})) << c.what;
}

// With top above bottom, y grows upward, so counter-clockwise leads from +x to +y. Swapping the
// two rays of the first case gives the other three quarters of the same circle. A 45 degree point
// of radius 100 lies at 70.7, hence (71, 71). The rays through (0, -50) and (0, -9) have one
// direction, which means a full turn and not an empty arc. A start point on the centre has no
// direction and counts as +x.
INSTANTIATE_TEST_SUITE_P(Cases, ArcDefault,
                         ::testing::Values(ArcCase{"a quarter from +x to +y",
                                                   -100,
                                                   100,
                                                   100,
                                                   -100,
                                                   {300, 0},
                                                   {0, 5},
                                                   {100, 0},
                                                   {0, 100},
                                                   {71, 71},
                                                   {-71, -71}},
                                           ArcCase{"three quarters from +y to +x",
                                                   -100,
                                                   100,
                                                   100,
                                                   -100,
                                                   {0, 5},
                                                   {300, 0},
                                                   {0, 100},
                                                   {100, 0},
                                                   {-71, -71},
                                                   {71, 71}},
                                           // On a flat ellipse a ray meets the curve where its direction says,
                                           // not at the parameter of its angle: the ray through (1, 1) meets it at
                                           // about (89, 89) when the semi-axes are 200 and 100.
                                           ArcCase{"rays through points off a flat ellipse",
                                                   -200,
                                                   100,
                                                   200,
                                                   -100,
                                                   {1, 1},
                                                   {-1, 1},
                                                   {89, 89},
                                                   {-89, 89},
                                                   {0, 100},
                                                   {0, -100}},
                                           ArcCase{"equal rays give the whole ellipse",
                                                   -100,
                                                   100,
                                                   100,
                                                   -100,
                                                   {0, -50},
                                                   {0, -9},
                                                   {0, -100},
                                                   {0, -100},
                                                   {0, 100},
                                                   {200, 200}},
                                           ArcCase{"a ray from the centre points along +x",
                                                   -100,
                                                   100,
                                                   100,
                                                   -100,
                                                   {0, 0},
                                                   {0, 1},
                                                   {100, 0},
                                                   {0, 100},
                                                   {71, 71},
                                                   {-100, 0}}));

TEST(SurfaceDefaults, ShapesDrawNoOutlineWithTheNullPenAndMoveNothing) {
  PrimitiveSurface s;
  s.SelectPen(kNoPen);
  s.SelectBrush(kHollow);
  s.Ellipse(0, 10, 10, 0);
  // These rays span the upper half of the circle, so an arc with a visible pen would draw lines;
  // the empty list is due to the null pen.
  s.Arc(0, 10, 10, 0, 10, 5, 0, 5);
  EXPECT_TRUE(s.lines.empty());
  EXPECT_TRUE(s.fills.empty());
  // No MoveTo was made, so this is still the position a new surface starts with.
  EXPECT_EQ(s.State().position, (LogicalPoint{0, 0}));
}

}  // namespace
}  // namespace tarvo
