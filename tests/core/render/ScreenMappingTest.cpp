#include <gtest/gtest.h>

#include <limits>

#include "core/render/LogicalUnits.h"
#include "core/render/ScreenMapping.h"

namespace tarvo {
namespace {

struct MappingCase {
  const char* what;
  DrawingWindow view;
  std::int32_t width, height;
  double scale;
  DrawingWindow clip;
  Mapping mapping;
  ClientRect client;
};

class ScreenMappingCases : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenMappingCases, FitsCentresAndWidens) {
  const MappingCase& c = GetParam();
  const ScreenMapping m = ComputeScreenMapping(c.view, c.width, c.height);
  ASSERT_TRUE(m.drawable) << c.what;
  EXPECT_DOUBLE_EQ(m.scale, c.scale) << c.what;
  EXPECT_EQ(m.clipWindow, c.clip) << c.what;
  EXPECT_EQ(m.mapping, c.mapping) << c.what;
  EXPECT_EQ(m.clientRect, c.client) << c.what;
}

using Mode = Mapping::Mode;

INSTANTIATE_TEST_SUITE_P(Cases, ScreenMappingCases,
                         ::testing::Values(
                             // Twice as wide as high in a square client: the width fits and the
                             // clip window grows by half the extra height up and down.
                             MappingCase{"wide view, square client",
                                         {0, 50, 100, 0},
                                         200,
                                         200,
                                         2,
                                         {0, 75, 100, -25},
                                         Mapping{Mode::Isotropic, 0, -50, 200, -100, 0, 200, 200, 200},
                                         ClientRect{0, 150, 200, -50}},
                             MappingCase{"tall view, wide client",
                                         {10, 40, 30, 0},
                                         300,
                                         200,
                                         5,
                                         {-10, 40, 50, 0},
                                         Mapping{Mode::Isotropic, -50, 0, 100, -200, 0, 200, 300, 200},
                                         ClientRect{-50, 200, 250, 0}},
                             MappingCase{
                                 "the A3 frame in the default window",
                                 {0, 368, 518, 0},
                                 1600,
                                 1131,
                                 1131.0 / 368,
                                 {-(1600 / (1131.0 / 368) - 518) / 2, 368, 518 + (1600 / (1131.0 / 368) - 518) / 2, 0},
                                 Mapping{Mode::Isotropic, -(static_cast<std::int32_t>(1600 - 1592 * 1.0) / 2), 0, 1592,
                                         -1131, 0, 1131, 1600, 1131},
                                 ClientRect{-4, 1131, 1596, 0}}));

TEST(ScreenMapping, NothingToShowIsNotDrawable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(ComputeScreenMapping({0, 10, 10, 0}, 0, 100).drawable);
  EXPECT_FALSE(ComputeScreenMapping({0, 10, 10, 0}, 100, -1).drawable);
  EXPECT_FALSE(ComputeScreenMapping({5, 10, 5, 0}, 100, 100).drawable);
  EXPECT_FALSE(ComputeScreenMapping({0, 10, nan, 0}, 100, 100).drawable);
  // So deep a zoom that the window's logical bounds leave 32 bits.
  EXPECT_FALSE(ComputeScreenMapping({1e6, 1e6 + 1e-6, 1e6 + 1e-6, 1e6}, 1000, 1000).drawable);
}

TEST(ScreenMapping, MakesAScreenRequest) {
  DrawingSnapshot source;
  source.display.WViewWidthFlag = 1;
  const ScreenMapping m = ComputeScreenMapping({0, 50, 100, 0}, 200, 200);
  const RenderRequest request = MakeScreenRequest(source, m);
  EXPECT_EQ(request.mode, RenderMode::Screen);
  EXPECT_EQ(request.scale, 2);
  // Two pixels (one drawing unit at scale 2) past the client area on each side.
  EXPECT_EQ(request.clipWindow, (DrawingWindow{m.clipWindow.xmin - 1, m.clipWindow.ymax + 1, m.clipWindow.xmax + 1,
                                               m.clipWindow.ymin - 1}));
  EXPECT_EQ(request.clientRect, m.clientRect);
  EXPECT_EQ(request.source.display.viewWindow, DrawingWindow{});    // the view window keeps its value
  EXPECT_EQ(request.colorPair[0][0], source.display.WPenColor[0]);  // the pens are made for the screen
}

TEST(LogicalUnits, TruncateTowardZeroAndSaturate) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  struct Case {
    double v;
    std::int32_t logical;
  };
  for (const Case& c : {Case{-0.7, 0}, Case{0.7, 0}, Case{-1.9, -1}, Case{2147483647.5, max}, Case{1e20, max},
                        Case{-2147483648.5, min}, Case{-1e300, min}, Case{nan, 0}}) {
    EXPECT_EQ(ToLogical(c.v), c.logical) << c.v;
  }
  EXPECT_TRUE(IsUsableCoordinate(2e9));
  EXPECT_TRUE(IsUsableCoordinate(-3e38));
  EXPECT_FALSE(IsUsableCoordinate(nan));
  EXPECT_FALSE(IsUsableCoordinate(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace tarvo
