// A damaged or hostile file can ask the walker for millions of dashes or
// chords per line or arc (a huge zoom, a long view); each line and arc, and
// the pass as a whole, are held to a bounded number of pieces, the rest drawn
// solid, so that no picture, least of all a vector file, grows without bound.
#include <gtest/gtest.h>

#include "core/render/LineStyleDrawer.h"
#include "core/render/RenderFixture.h"

namespace tarvo {
namespace {

// Counts the pieces drawn, and where the last line ended.
class CountingSurface final : public Surface {
 public:
  void DrawLineTo(std::int32_t x, std::int32_t y) override {
    ++lines;
    lastX = x, lastY = y;
  }
  void SetPixelV(std::int32_t, std::int32_t, Colour) override { ++pixels; }
  void FillPolygon(std::span<const LogicalPoint>) override {}
  void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
  std::int64_t Pieces() const { return lines + pixels; }
  std::int64_t lines = 0, pixels = 0;
  std::int32_t lastX = 0, lastY = 0;
};

constexpr DrawingWindow kHugeWindow{-1e9, 1e9, 1e9, -1e9};

TEST(WorkBounds, ALongDashedLineTakesItsShareThenGoesSolidToItsEnd) {
  CountingSurface surface;
  LineStyleDrawer drawer;
  drawer.Prepare(surface, kHugeWindow, false, 0.1);
  drawer.lineType = 2;  // dashes and gaps of two pixels: 2.5 million of each here
  drawer.DrawDashedSegment(0, 0, 1e7, 0);
  EXPECT_LE(surface.Pieces(), kMaxPiecesPerEntity + 1);
  EXPECT_GE(surface.Pieces(), kMaxPiecesPerEntity) << "the share is drawn dashed";
  EXPECT_EQ(surface.lastX, 10000000) << "the rest goes solid to the end";
}

TEST(WorkBounds, AHugeDashedCircleTakesItsShareThenGoesOnInFewChords) {
  for (const int lineType : {2, 9}) {  // dashes; the auxiliary type's pixels
    CountingSurface surface;
    LineStyleDrawer drawer;
    drawer.Prepare(surface, kHugeWindow, false, 0.1);
    drawer.lineType = lineType;
    drawer.DrawArc(0, 0, 1e7, 1e7, 0, 0, 0);  // 63 million pixels round
    EXPECT_LE(surface.Pieces(), kMaxPiecesPerEntity + kSpentArcChords + 4) << lineType;
    EXPECT_GE(surface.Pieces(), kMaxPiecesPerEntity) << lineType;
  }
}

TEST(WorkBounds, APassDrawsAtMostItsShareAndEveryLineStillShows) {
  fixtures::EntityLists e;
  for (int i = 0; i < 90; ++i) e.lines.push_back({0, float(i), 518, float(i), 2});
  testing::RenderFixture f(e);
  f.request.scale = 1000;  // each line 518,000 pixels long: 130,000 dashes
  BuildColorPairs(f.request);
  CreatePens(f.request);
  CountingSurface surface;
  Render(f.request, surface, nullptr, nullptr);
  EXPECT_LE(surface.Pieces(), kMaxPiecesPerPass + 2 * 90);
  EXPECT_GT(surface.Pieces(), kMaxPiecesPerPass - kMaxPiecesPerEntity) << "the pass's share is drawn";
  EXPECT_EQ(surface.lastX, 518000) << "the last line still reaches its end";
}

TEST(WorkBounds, ADrawingWithinTheSharesKeepsEveryDash) {
  CountingSurface surface;
  LineStyleDrawer drawer;
  drawer.Prepare(surface, kHugeWindow, true, 0.25);
  drawer.lineType = 2;                                                     // print: 10 units a period, two pieces
  for (int i = 0; i < 100; ++i) drawer.DrawDashedSegment(0, i, 14500, i);  // an A0 sheet's diagonal each
  EXPECT_EQ(surface.lines, 100 * 1451);  // 1450 periods and the dash that closes each line
}

}  // namespace
}  // namespace tarvo
