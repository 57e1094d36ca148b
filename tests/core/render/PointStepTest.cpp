#include <gtest/gtest.h>

#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::PointFields;
using testing::Calls;
using testing::RenderFixture;

Calls DrawPoints(std::vector<PointFields> points, RenderMode mode, double scale, std::int32_t widthFlag = 0) {
  RenderFixture f({.points = std::move(points)});
  f.request.scale = scale;
  f.display().WViewWidthFlag = widthFlag;
  f.PreparePass(mode);
  f.pass().DrawPoints();
  EXPECT_EQ(f.surface.CallsOf("SetBkMode")[0].args[0], 1);  // opaque
  return f.surface.Drawn();
}

TEST(PointStep, ScreenPointsAreDiscsOfRadiusTwoAtAnyZoom) {
  EXPECT_EQ(DrawPoints({{10, 20}}, RenderMode::Screen, 10), (Calls{"Ellipse 98 198 102 202"}));
  EXPECT_EQ(DrawPoints({{10, 20}}, RenderMode::Screen, 0.01), (Calls{"Ellipse -2 -2 2 2"}));
}

TEST(PointStep, SizedPointsHaveTheDiameterOfTenWidthOnPaper) {
  // 1 mm of A3 paper is 1.2333 units: at scale 10 a radius of 6.17, truncated.
  EXPECT_EQ(DrawPoints({{10, 20}}, RenderMode::Screen, 10, 1), (Calls{"Ellipse 94 194 106 206"}));
  EXPECT_EQ(DrawPoints({{10, 20}}, RenderMode::Printer, 10), (Calls{"Ellipse 94 194 106 206"}));
  // A radius that truncates to 0 is one pixel.
  EXPECT_EQ(DrawPoints({{10, 20}}, RenderMode::Printer, 1), (Calls{"SetPixel 10 20 0"}));
}

TEST(PointStep, PointsOnTheWindowEdgeAreDrawnAndThoseOutsideNot) {
  EXPECT_EQ(DrawPoints({{0, 0}, {518, 368}, {-0.01f, 5}, {5, 368.5f}}, RenderMode::Screen, 1),
            (Calls{"Ellipse -2 -2 2 2", "Ellipse 516 366 520 370"}));
}

TEST(PointStep, BrushAndPenAreThePointPensColour) {
  RenderFixture f({.points = {{10, 20, 0, 12}}});
  f.PreparePass(RenderMode::Screen);
  f.pass().DrawPoints();
  const auto ellipse = f.surface.CallsOf("Ellipse").at(0);
  EXPECT_EQ(ellipse.pen.colour, Rgb(100, 100, 130));
  EXPECT_EQ(ellipse.brush, (BrushSpec{BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(100, 100, 130)}));
  EXPECT_EQ(f.surface.State().brush, SurfaceState::kInitialBrush);  // the brush before it is back
}

}  // namespace
}  // namespace tarvo
