#include <gtest/gtest.h>

#include <cstdio>

#include "core/render/LineStyleDrawer.h"
#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

using fixtures::RecordingSurface;
using testing::Calls;

struct Walk {
  explicit Walk(int lineType, bool print = false, double unit = 0.1, DrawingWindow clip = {-1000, 1000, 1000, -1000}) {
    drawer.Prepare(surface, clip, print, unit);
    drawer.lineType = lineType;
    drawer.dotColor = Rgb(1, 2, 3);
  }
  Calls Draw(double x1, double y1, double x2, double y2) {
    drawer.DrawDashedSegment(x1, y1, x2, y2);
    return surface.Drawn();
  }
  RecordingSurface surface;
  LineStyleDrawer drawer;
};

TEST(DashedSegment, ScreenTypeTwoHasDashesAndGapsOfTwoPixels) {
  EXPECT_EQ(Walk(2).Draw(0, 0, 9, 0),
            (Calls{"MoveTo 0 0", "LineTo 2 0", "MoveTo 4 0", "LineTo 6 0", "MoveTo 8 0", "LineTo 9 0"}));
}

TEST(DashedSegment, PrintTableAndUnitGiveTheirOwnLengths) {
  // Type 2 in print: 15 and 25 pattern units of 0.25.
  EXPECT_EQ(Walk(2, true, 0.25).Draw(0, 0, 12, 0), (Calls{"MoveTo 0 0", "LineTo 3 0", "MoveTo 10 0", "LineTo 12 0"}));
}

TEST(DashedSegment, WalksFromTheLeftOrLowerEndWhateverTheRecordOrder) {
  EXPECT_EQ(Walk(3).Draw(10, 0, 0, 0), (Calls{"MoveTo 0 0", "LineTo 4 0", "MoveTo 8 0", "LineTo 10 0"}));
  EXPECT_EQ(Walk(3).Draw(0, 10, 1, 0), Walk(3).Draw(1, 0, 0, 10));
  EXPECT_EQ(Walk(3).Draw(0, 10, 1, 0).front(), "MoveTo 1 0");
}

TEST(DashedSegment, LineShorterThanTheFirstDashIsDrawnWhole) {
  EXPECT_EQ(Walk(4).Draw(3, 3, 7, 4), (Calls{"MoveTo 3 3", "LineTo 7 4"}));
}

TEST(DashedSegment, AuxiliaryLineIsOnePixelEveryFivePixelsFromTheStart) {
  EXPECT_EQ(Walk(9).Draw(12, 1, 0, 1),
            (Calls{"SetPixelV 0 1 197121", "SetPixelV 5 1 197121", "SetPixelV 10 1 197121"}));
}

TEST(DashedSegment, FortyFiveDegreesWalksAlongY) {
  // Along y the step is 0.1 x dy / len per pattern unit: 20 units = 1.41 pixels.
  const Calls c = Walk(2).Draw(0, 0, 5, 5);
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], "MoveTo 0 0");
  EXPECT_EQ(c[1], "LineTo 1 1");
  EXPECT_EQ(c[2], "MoveTo 2 2");
}

TEST(DashedSegment, LineTypeZeroWithItsEmptyPatternIsDrawnSolid) {
  // Its pattern has no elements, so a walk by the pattern would not advance;
  // such a line is drawn from end to end, as the arc walker draws type 0.
  EXPECT_EQ(Walk(0).Draw(0, 0, 50, 20), (Calls{"MoveTo 0 0", "LineTo 50 20"}));
}

TEST(DashedSegment, OnlyTheStretchOverTheWindowIsWalked) {
  // At an extreme zoom a line can reach far beyond the window on the surface:
  // it is walked from a whole pattern period before the window to just past
  // it, with two-pixel dashes every four pixels (within rounding).
  Walk w(2, false, 0.1, {0, 10, 20, 0});
  const Calls c = w.Draw(-1e9, 5, 2147483647, 5);
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c.front(), "MoveTo 0 5");
  for (std::size_t i = 0; i < c.size(); i += 2) {
    long from = 0, to = 0, y = 0;
    ASSERT_EQ(std::sscanf(c[i].c_str(), "MoveTo %ld %ld", &from, &y), 2);
    ASSERT_EQ(std::sscanf(c[i + 1].c_str(), "LineTo %ld %ld", &to, &y), 2);
    EXPECT_NEAR(from, 4 * static_cast<long>(i / 2), 1);
    EXPECT_NEAR(to - from, 2, 1);
  }
  Walk steep(3, false, 0.1, {0, 10, 20, 0});
  EXPECT_EQ(steep.Draw(3, 2147483647, 3, -1e9).front(), "MoveTo 3 0");
  EXPECT_LE(steep.surface.Drawn().size(), 6u);
}

}  // namespace
}  // namespace tarvo
