#include <gtest/gtest.h>

#include "core/views/Crosshair.h"
#include "core/views/GestureFeedback.h"
#include "core/views/ViewTimer.h"

namespace tarvo {
namespace {

using namespace gesture;

TEST(GestureFeedback, FigureOfEachDirection) {
  const DevicePoint start{100, 100}, current{150, 40};
  const FeedbackFigure band{FeedbackShape::RubberBand, {100, 100, 150, 40}};
  for (int d : {kUpLeftSteep, kUpLeftFlat, kDownRightSteep, kDownRightFlat})
    EXPECT_EQ(FeedbackFor(d, start, current), band) << d;
  for (int d : {kUpRightFlat, kUpRightSteep})
    EXPECT_EQ(FeedbackFor(d, start, current), (FeedbackFigure{FeedbackShape::CrossedBox, {68, 68, 100, 100}}));
  for (int d : {kDownLeftFlat, kDownLeftSteep})
    EXPECT_EQ(FeedbackFor(d, start, current), (FeedbackFigure{FeedbackShape::SmallBox, {84, 84, 100, 100}}));
  for (int d : {kNone, kRight, kDown, kLeft, kUp}) EXPECT_EQ(FeedbackFor(d, start, current), FeedbackFigure{});
}

TEST(Crosshair, ShownInsideTheClientEdgesIncluded) {
  Crosshair c;
  for (DevicePoint p : {DevicePoint{0, 0}, DevicePoint{640, 480}, DevicePoint{10, 480}}) {
    const CrosshairChange change = c.Update(true, p, 640, 480);
    EXPECT_EQ(change.drawn, p);
    EXPECT_TRUE(change.startTimer);
    EXPECT_EQ(c.Shown(), p);
  }
}

TEST(Crosshair, EachUpdateErasesTheOneShownFirst) {
  Crosshair c;
  EXPECT_FALSE(c.Update(true, {5, 5}, 100, 100).erased);
  const CrosshairChange moved = c.Update(true, {7, 8}, 100, 100);
  EXPECT_EQ(moved.erased, (DevicePoint{5, 5}));
  EXPECT_EQ(moved.drawn, (DevicePoint{7, 8}));
  // Outside the client: the old one goes and nothing new is drawn.
  const CrosshairChange outside = c.Update(true, {101, 8}, 100, 100);
  EXPECT_EQ(outside.erased, (DevicePoint{7, 8}));
  EXPECT_FALSE(outside.drawn);
  EXPECT_FALSE(outside.startTimer);
  EXPECT_FALSE(c.Shown());
  c.Update(true, {1, 0}, 100, 100);
  const CrosshairChange hidden = c.Hide();
  EXPECT_EQ(hidden.erased, (DevicePoint{1, 0}));
  EXPECT_FALSE(hidden.drawn);
  EXPECT_FALSE(c.Hide().erased);
}

TEST(ViewTimer, TickHidesOutsideAndStopsOnceSortedAndOutside) {
  EXPECT_EQ(DecideViewTimerTick(true, 3), (ViewTimerTick{false, false}));
  EXPECT_EQ(DecideViewTimerTick(true, 0), (ViewTimerTick{false, false}));
  EXPECT_EQ(DecideViewTimerTick(false, 3), (ViewTimerTick{true, false}));
  EXPECT_EQ(DecideViewTimerTick(false, 0), (ViewTimerTick{true, true}));
}

}  // namespace
}  // namespace tarvo
