#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::ArcFields;
using testing::Calls;
using testing::RenderFixture;

constexpr std::int32_t kDegree = 65536;

Calls DrawArcs(const ArcFields& arc, RenderMode mode = RenderMode::Screen) {
  RenderFixture f({.arcs = {arc}});
  f.PreparePass(mode);
  EXPECT_FALSE(f.pass().DrawArcs(nullptr));
  return f.surface.Drawn();
}

int Count(const Calls& calls, const std::string& op) {
  int n = 0;
  for (const auto& c : calls) n += c.rfind(op + " ", 0) == 0 ? 1 : 0;
  return n;
}

struct SurfacePathCase {
  const char* what;
  ArcFields arc;
  Calls drawn;
};

class ArcSurfacePath : public ::testing::TestWithParam<SurfacePathCase> {};

TEST_P(ArcSurfacePath, GoesToTheSurfacesOwnCall) {
  EXPECT_EQ(DrawArcs(GetParam().arc), GetParam().drawn) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcSurfacePath,
    ::testing::Values(
        SurfacePathCase{"small full circle", {100, 100, 10}, {"Ellipse 90 90 110 110"}},
        SurfacePathCase{"flatness 5000 halves the y semi-axis", {100, 100, 20, 5000}, {"Ellipse 80 90 120 110"}},
        SurfacePathCase{"flatness 20000 halves the x semi-axis", {100, 100, 20, 20000}, {"Ellipse 90 80 110 120"}},
        SurfacePathCase{
            "tilt 90 swaps the semi-axes", {100, 100, 20, 5000, 0, 0, 90 * kDegree}, {"Ellipse 90 80 110 120"}},
        SurfacePathCase{"tilt 90 adds 90 degrees to the angles",
                        {100, 100, 20, 10000, 10 * kDegree, 45 * kDegree, 90 * kDegree},
                        {"Arc 80 80 120 120 96 119 85 114"}},
        SurfacePathCase{"tilt 180 adds 180 degrees",
                        {100, 100, 20, 10000, 10 * kDegree, 45 * kDegree, 180 * kDegree},
                        {"Arc 80 80 120 120 80 96 85 85"}},
        SurfacePathCase{"350 to 10 degrees",
                        {100, 100, 10, 10000, 350 * kDegree, 10 * kDegree},
                        {"Arc 90 90 110 110 109 98 109 101"}},
        SurfacePathCase{"ends on one pixel, start before end: nothing", {50, 50, 2, 10000, kDegree, 2 * kDegree}, {}},
        SurfacePathCase{"ends on one pixel, start past end: whole ellipse",
                        {50, 50, 2, 10000, 2 * kDegree, kDegree},
                        {"Ellipse 48 48 52 52"}},
        SurfacePathCase{"start of 360 degrees or more is taken once round",
                        {100, 100, 20, 10000, 460 * kDegree, 135 * kDegree},
                        {"Arc 80 80 120 120 96 119 85 114"}}));

// Every chord of a walk in order: (x1, y1, x2, y2) of each MoveTo and the LineTo after it.
std::vector<std::array<long, 4>> Chords(const Calls& calls) {
  std::vector<std::array<long, 4>> chords;
  long x = 0, y = 0;
  for (const auto& c : calls) {
    long a = 0, b = 0;
    if (std::sscanf(c.c_str(), "MoveTo %ld %ld", &a, &b) == 2) {
      x = a, y = b;
    } else if (std::sscanf(c.c_str(), "LineTo %ld %ld", &a, &b) == 2) {
      chords.push_back({x, y, a, b});
      x = a, y = b;
    }
  }
  return chords;
}

TEST(ArcStep, CircleLargeAgainstTheWindowIsWalkedInChordsOfAboutTwoPixels) {
  // The window is 368 units high: a radius above 184 leaves the surface path.
  const Calls small = DrawArcs({259, 184, 183});
  EXPECT_EQ(small, (Calls{"Ellipse 76 1 442 367"}));
  const Calls large = DrawArcs({259, 184, 185});
  EXPECT_EQ(Count(large, "Ellipse"), 0);
  const auto chords = Chords(large);
  ASSERT_GT(chords.size(), 400u);
  for (const auto& c : chords) {
    EXPECT_LE(std::max(std::abs(c[2] - c[0]), std::abs(c[3] - c[1])), 2) << c[0] << " " << c[1];
  }
}

TEST(ArcStep, TiltOfThirtyDegreesGoesToTheWalkerAlsoWhenSolid) {
  const Calls c = DrawArcs({100, 100, 20, 5000, 0, 0, 30 * kDegree});
  EXPECT_EQ(Count(c, "Ellipse") + Count(c, "Arc"), 0);
  EXPECT_GT(Count(c, "LineTo"), 30);
}

TEST(ArcStep, DashedArcStartsWithADashAtTheStartAngleAndStaysWithinItsAngles) {
  const Calls c = DrawArcs({100, 100, 50, 10000, 0, 90 * kDegree, 0, 2});
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.front(), "MoveTo 150 100");
  for (const auto& chord : Chords(c)) {
    EXPECT_GE(std::min(chord[0], chord[2]), 100);
    EXPECT_GE(std::min(chord[1], chord[3]), 100);
  }
}

TEST(ArcStep, DashedArcFromThreeFiftyToTenDegreesRunsThroughZero) {
  for (const auto& chord : Chords(DrawArcs({100, 100, 50, 10000, 350 * kDegree, 10 * kDegree, 0, 3}))) {
    EXPECT_GE(std::min(chord[0], chord[2]), 149);
  }
}

TEST(ArcStep, AuxiliaryArcsArePixelsOnScreenAndAbsentInPrint) {
  const Calls screen = DrawArcs({100, 100, 50, 10000, 0, 0, 0, 9});
  EXPECT_EQ(Count(screen, "SetPixelV"), static_cast<int>(std::ceil(2 * M_PI * 50 / 5)));
  EXPECT_EQ(Count(screen, "LineTo"), 0);
  EXPECT_TRUE(DrawArcs({100, 100, 50, 10000, 0, 0, 0, 9}, RenderMode::Printer).empty());
  EXPECT_TRUE(DrawArcs({100, 100, 50, 10000, 0, 0, 0, 9}, RenderMode::Metafile).empty());
}

TEST(ArcStep, ArcsOutsideTheWindowOrDamagedAreNotDrawn) {
  EXPECT_TRUE(DrawArcs({-30, 100, 20}).empty());
  EXPECT_TRUE(DrawArcs({100, 100, -20}).empty());  // a negative radius describes no ellipse
  EXPECT_TRUE(DrawArcs({100, 100, std::nanf("")}).empty());
  EXPECT_TRUE(DrawArcs({3e9f, 100, 20}).empty());
}

TEST(ArcStep, PenIsSelectedPerPenAndVariantAndClampedToSeven) {
  RenderFixture f({.arcs = {{100, 100, 10, 10000, 0, 0, 0, 1, 12}, {100, 100, 11, 10000, 0, 0, 0, 1, 7}}});
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawArcs(nullptr);
  const auto pens = f.surface.CallsOf("SelectPen");
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0].args[2], Rgb(100, 100, 130));
  // The step leaves the hollow brush it drew with and restores the one before.
  const auto brushes = f.surface.CallsOf("SelectBrush");
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_EQ(f.surface.CallsOf("Ellipse")[0].brush.kind, BrushSpec::Kind::Hollow);
}

}  // namespace
}  // namespace tarvo
