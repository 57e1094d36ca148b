#include <gtest/gtest.h>

#include <cmath>

#include "core/views/DevicePoints.h"
#include "core/views/PictureMove.h"
#include "core/views/ViewZoom.h"

namespace tarvo {
namespace {

// The view showing x 100..300, y 50..150 in 400 x 400 pixels: scale 2, the
// visible area y 0..200; device x = 2x - 200, y = 400 - 2y.
const DrawingWindow kView{100, 150, 300, 50};

ScreenMapping Showing(const DrawingWindow& window, std::int32_t width = 400, std::int32_t height = 400) {
  return ComputeScreenMapping(window, width, height);
}

TEST(PictureMove, TheSameMappingShowsThePicturePixelForPixel) {
  const PictureMove move = PictureMoveBetween(Showing(kView), Showing(kView));
  EXPECT_TRUE(move.IsIdentity());
  const auto placed = move.Place(400, 400, 400, 400);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->source, (PixelRect{0, 0, 400, 400}));
  EXPECT_EQ(placed->target, (PixelRect{0, 0, 400, 400}));
}

// Worked by hand from the mappings: twice the scale about the centre makes
// device p into 2p - 200 on both axes; the pixel drawn for p covers p..p+1,
// so the client's edges 0 and 400 show the picture from 100.25 to 300.25.
TEST(PictureMove, AZoomAboutTheCentreScalesTheMiddleOfThePictureOverTheClient) {
  const ScreenMapping before = Showing(kView);
  const ScreenMapping after = Showing({150, 125, 250, 75});
  const PictureMove in = PictureMoveBetween(before, after);
  EXPECT_DOUBLE_EQ(in.scaleX, 2);
  EXPECT_DOUBLE_EQ(in.scaleY, 2);
  EXPECT_DOUBLE_EQ(in.offsetX, -200);
  EXPECT_DOUBLE_EQ(in.offsetY, -200);
  const auto zoomedIn = in.Place(400, 400, 400, 400);
  ASSERT_TRUE(zoomedIn);
  EXPECT_EQ(zoomedIn->source, (PixelRect{100.25, 100.25, 300.25, 300.25}));
  EXPECT_EQ(zoomedIn->target, (PixelRect{0, 0, 400, 400}));

  // Back out again: the whole picture in the middle, the rest uncovered.
  const auto zoomedOut = PictureMoveBetween(after, before).Place(400, 400, 400, 400);
  ASSERT_TRUE(zoomedOut);
  EXPECT_EQ(zoomedOut->source, (PixelRect{0, 0, 400, 400}));
  EXPECT_EQ(zoomedOut->target, (PixelRect{100.25, 100.25, 300.25, 300.25}));
}

TEST(PictureMove, APanShiftsThePictureAndLeavesTheRestUncovered) {
  // 10 drawing units to the right at scale 2: the picture goes 20 pixels left.
  const PictureMove move = PictureMoveBetween(Showing(kView), Showing({110, 150, 310, 50}));
  EXPECT_DOUBLE_EQ(move.scaleX, 1);
  EXPECT_DOUBLE_EQ(move.offsetX, -20);
  EXPECT_DOUBLE_EQ(move.offsetY, 0);
  const auto placed = move.Place(400, 400, 400, 400);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->source, (PixelRect{20, 0, 400, 400}));
  EXPECT_EQ(placed->target, (PixelRect{0, 0, 380, 400}));
}

TEST(PictureMove, APictureMovedOutOfTheClientShowsNothing) {
  const PictureMove move = PictureMoveBetween(Showing(kView), Showing({400, 150, 600, 50}));
  EXPECT_FALSE(move.Place(400, 400, 400, 400));
}

TEST(PictureMove, AResizedClientShowsThePictureAtTheNewSizesMapping) {
  // Twice the client: the same window at twice the scale, device p becomes
  // 2p; the last half pixel of each axis is left to the background.
  const auto doubled = PictureMoveBetween(Showing(kView), Showing(kView, 800, 800)).Place(400, 400, 800, 800);
  ASSERT_TRUE(doubled);
  EXPECT_EQ(doubled->source, (PixelRect{0.25, 0.25, 400, 400}));
  EXPECT_EQ(doubled->target, (PixelRect{0, 0, 799.5, 799.5}));
  // Half as high: the view window fills the height, y 50..150 instead of 0..200.
  const auto lower = PictureMoveBetween(Showing(kView), Showing(kView, 400, 200)).Place(400, 400, 400, 200);
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->source, (PixelRect{0, 100, 400, 300}));
  EXPECT_EQ(lower->target, (PixelRect{0, 0, 400, 200}));
}

// Whatever the zoom, a point of the picture lands where the newer mapping
// shows its drawing point, to the pixel; a zoom far beyond the picture's
// pixels shows a sliver of it over the whole client.
TEST(PictureMove, EveryPointLandsWhereTheNewMappingShowsIt) {
  const ScreenMapping before = Showing(kView);
  for (const double factor : {1.25, 1 / 1.25, 1.25 * 1.25 * 1.25, 0.1, 3e4}) {
    for (const DevicePoint about : {DevicePoint{200, 200}, DevicePoint{13, 371}}) {
      const ScreenMapping after = Showing(ZoomedAbout(before, about, factor));
      ASSERT_TRUE(after.drawable);
      const PictureMove move = PictureMoveBetween(before, after);
      for (const DevicePoint p : {DevicePoint{0, 0}, DevicePoint{57, 300}, DevicePoint{399, 399}, about}) {
        const DevicePoint moved{static_cast<std::int32_t>(std::lround(p.x * move.scaleX + move.offsetX)),
                                static_cast<std::int32_t>(std::lround(p.y * move.scaleY + move.offsetY))};
        const DrawingPoint drawn = DeviceToDrawing(before, p);
        const DrawingPoint shown = DeviceToDrawing(after, moved);
        EXPECT_NEAR(shown.x, drawn.x, 1.0 / after.scale + 1e-9) << factor << " at " << p.x;
        EXPECT_NEAR(shown.y, drawn.y, 1.0 / after.scale + 1e-9) << factor << " at " << p.y;
      }
      const auto placed = move.Place(400, 400, 400, 400);
      ASSERT_TRUE(placed);
      if (factor > 1) {
        EXPECT_EQ(placed->target, (PixelRect{0, 0, 400, 400})) << factor;
      }
      EXPECT_GE(placed->source.left, 0);
      EXPECT_LE(placed->source.right, 400);
      EXPECT_LT(placed->source.left, placed->source.right);
    }
  }
}

}  // namespace
}  // namespace tarvo
