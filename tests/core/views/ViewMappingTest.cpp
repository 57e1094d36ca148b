// The mapping numbers a drawing view paints with, and its conversions from
// device pixels back to drawing units.
#include <gtest/gtest.h>

#include <cmath>

#include "core/platform/MappingTransform.h"
#include "core/views/DevicePoints.h"

namespace tarvo {
namespace {

// A window twice as wide as high in a square client: the width fits, and the
// clip window grows by half the spare height above and below.
TEST(ViewMapping, WideWindowInSquareClientFitsTheWidth) {
  const ScreenMapping m = ComputeScreenMapping({0, 100, 200, 0}, 400, 400);
  ASSERT_TRUE(m.drawable);
  EXPECT_DOUBLE_EQ(m.scale, 2.0);
  EXPECT_EQ(m.clipWindow, (DrawingWindow{0, 150, 200, -50}));
  EXPECT_EQ((std::array{m.x0, m.x1, m.y0, m.y1}), (std::array{0, 400, 0, 200}));
  EXPECT_EQ(m.mapping.mode, Mapping::Mode::Isotropic);
  EXPECT_EQ((std::array{m.mapping.windowExtX, m.mapping.windowExtY}), (std::array{400, -200}));
  EXPECT_EQ((std::array{m.mapping.viewportExtX, m.mapping.viewportExtY}), (std::array{400, 400}));
  EXPECT_EQ((std::array{m.mapping.viewportOrgX, m.mapping.viewportOrgY}), (std::array{0, 400}));
  // e = trunc(400 / 400 x 400 - 200) = 200, half of it below the window.
  EXPECT_EQ((std::array{m.mapping.windowOrgX, m.mapping.windowOrgY}), (std::array{0, -100}));
  EXPECT_EQ(m.clientRect, (ClientRect{0, 300, 400, -100}));
}

TEST(ViewMapping, TallWindowInWideClientFitsTheHeightAndCentresAcross) {
  const ScreenMapping m = ComputeScreenMapping({10, 60, 35, 10}, 300, 200);
  ASSERT_TRUE(m.drawable);
  EXPECT_DOUBLE_EQ(m.scale, 4.0);  // 200 / 50 against 300 / 25
  // Spare width: 300 / 4 - 25 = 50 units, 25 on each side.
  EXPECT_EQ(m.clipWindow, (DrawingWindow{-15, 60, 60, 10}));
  EXPECT_EQ((std::array{m.x0, m.x1, m.y0, m.y1}), (std::array{40, 140, 40, 240}));
  // e = trunc(200 / 200 x 300 - 100) = 200.
  EXPECT_EQ(m.mapping.windowOrgX, 40 - 100);
  EXPECT_EQ(m.mapping.windowOrgY, 40);
}

struct FitCase {
  DrawingWindow view;
  int width, height;
};

class ViewMappingFit : public ::testing::TestWithParam<FitCase> {};

// Whatever the window and client, the view window lands undistorted, whole,
// and centred (within a pixel or two of rounding) in the client area, and
// device points come back to the drawing units they show.
TEST_P(ViewMappingFit, ShowsTheWindowCentredAndWhole) {
  const FitCase& c = GetParam();
  const ScreenMapping m = ComputeScreenMapping(c.view, c.width, c.height);
  ASSERT_TRUE(m.drawable);
  const AxisTransform t = ComputeMappingTransform(m.mapping, 96, 96);
  EXPECT_DOUBLE_EQ(std::abs(t.scaleX), std::abs(t.scaleY));
  const double left = t.DeviceX(c.view.xmin * m.scale), right = t.DeviceX(c.view.xmax * m.scale);
  const double top = t.DeviceY(c.view.ymax * m.scale), bottom = t.DeviceY(c.view.ymin * m.scale);
  EXPECT_GE(left, -1.5);
  EXPECT_LE(right, c.width + 1.5);
  EXPECT_GE(top, -1.5);
  EXPECT_LE(bottom, c.height + 1.5);
  EXPECT_NEAR(left, c.width - right, 2.0);
  EXPECT_NEAR(top, c.height - bottom, 2.0);
  EXPECT_TRUE(std::abs(right - left - c.width) <= 2.0 || std::abs(bottom - top - c.height) <= 2.0);

  const DrawingPoint back =
      DeviceToDrawing(m, {static_cast<std::int32_t>(std::lround(left)), static_cast<std::int32_t>(std::lround(top))});
  EXPECT_NEAR(back.x, c.view.xmin, 2.0 / m.scale);
  EXPECT_NEAR(back.y, c.view.ymax, 2.0 / m.scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewMappingFit,
                         ::testing::Values(FitCase{{0, 368, 518, 0}, 1600, 1131}, FitCase{{0, 368, 518, 0}, 300, 900},
                                           FitCase{{-50.5, 12.25, 33.75, -80}, 641, 479},
                                           FitCase{{1000, 1000.5, 1000.25, 1000}, 800, 600},
                                           FitCase{{0, 100, 100, 0}, 500, 500}));

TEST(ViewMapping, NothingToShowForAnEmptyClientOrWindow) {
  EXPECT_FALSE(ComputeScreenMapping({0, 100, 200, 0}, 0, 400).drawable);
  EXPECT_FALSE(ComputeScreenMapping({0, 100, 200, 0}, 400, -1).drawable);
  EXPECT_FALSE(ComputeScreenMapping({5, 100, 5, 0}, 400, 400).drawable);
  EXPECT_FALSE(ComputeScreenMapping({0, 0, 200, 10}, 400, 400).drawable);
  EXPECT_FALSE(ComputeScreenMapping({0, 100, NAN, 0}, 400, 400).drawable);
  // So deep a zoom that the logical coordinates leave 32 bits.
  EXPECT_FALSE(ComputeScreenMapping({1e5, 1e5 + 1e-6, 1e5 + 1e-6, 1e5}, 800, 800).drawable);
}

TEST(ViewMapping, DeviceRectangleInDrawingUnits) {
  const ScreenMapping m = ComputeScreenMapping({0, 100, 200, 0}, 400, 400);
  // Device (0, 100) is the window's top-left corner, (400, 300) its bottom right.
  EXPECT_EQ(DeviceRectToDrawing(m, 0, 100, 400, 300), (DrawingWindow{0, 100, 200, 0}));
  EXPECT_EQ(DeviceRectToDrawing(m, 100, 0, 300, 400), (DrawingWindow{50, 150, 150, -50}));
}

TEST(ViewMapping, DeviceToLogicalRoundsToTheNearestUnit) {
  Mapping m;
  m.mode = Mapping::Mode::Anisotropic;
  m.windowExtX = 3;
  m.viewportExtX = 2;
  m.windowExtY = -3;
  m.viewportExtY = 2;
  m.viewportOrgY = 10;
  // x: a pixel is 1.5 units; y: upwards from the viewport origin.
  EXPECT_EQ(DeviceToLogical(m, {1, 9}), (DevicePoint{2, 2}));
  EXPECT_EQ(DeviceToLogical(m, {-1, 11}), (DevicePoint{-2, -2}));
}

}  // namespace
}  // namespace tarvo
