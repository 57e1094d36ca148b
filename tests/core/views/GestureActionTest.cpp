#include <gtest/gtest.h>

#include "core/views/GestureAction.h"
#include "core/views/GestureTracker.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using namespace gesture;

// A 518 x 368 paper, the view showing x 100..300, y 50..150 in 400 x 400
// pixels: scale 2, the window drawn from device y 100 to 300.
struct GestureScene {
  GestureScene() {
    EXPECT_TRUE(h.Load(fixtures::BuildDrawing({})));
    h.doc->ViewWindows().SetViewWindow(earlier);
    h.doc->ViewWindows().SetViewWindow(view);
    mapping = ComputeScreenMapping(view, 400, 400);
  }
  const DrawingWindow& View() const { return h.doc->ViewWindows().ViewWindow(); }
  const DrawingWindow& Previous() const { return h.doc->ViewWindows().PreviousWindow(); }
  // Runs a whole both-button gesture from start to end and applies it.
  void Gesture(DevicePoint start, DevicePoint end) {
    MouseGestureTracker t;
    t.Step(kLeftButton, start);
    t.Step(kLeftButton | kRightButton, start);
    t.Step(kLeftButton | kRightButton, end);
    ASSERT_TRUE(t.Step(0, end).consumed);
    ASSERT_EQ(t.Mode(), kReleasedBoth);
    ApplyGesture(h.doc->ViewWindows(), h.doc->Drawing().FrameRect(), withMapping ? &mapping : nullptr, t.Direction(),
                 t.Start(), t.Current());
  }

  DrawingWindow view{100, 150, 300, 50};
  DrawingWindow earlier{0, 10, 10, 0};
  fixtures::DocumentHarness h;
  ScreenMapping mapping;
  bool withMapping = true;
};

TEST(GestureAction, ActionOfEachDirection) {
  EXPECT_EQ(ActionOfDirection(kNone), GestureAction::Pan);
  for (int d : {kDownRightSteep, kDownRightFlat}) EXPECT_EQ(ActionOfDirection(d), GestureAction::ZoomToRectangle);
  for (int d : {kUpRightFlat, kUpRightSteep}) EXPECT_EQ(ActionOfDirection(d), GestureAction::WholePaper);
  for (int d : {kDownLeftFlat, kDownLeftSteep}) EXPECT_EQ(ActionOfDirection(d), GestureAction::PreviousWindow);
  for (int d : {kUpLeftSteep, kUpLeftFlat}) EXPECT_EQ(ActionOfDirection(d), GestureAction::ZoomOut);
  for (int d : {kRight, kDown, kLeft, kUp}) EXPECT_EQ(ActionOfDirection(d), GestureAction::Stay);
}

// Both buttons pressed and released within the dead zone: the point becomes the centre.
TEST(GestureAction, ClickWithBothButtonsPansToThePoint) {
  GestureScene s;
  s.Gesture({300, 250}, {304, 254});  // 104, 54 pixels right of and below the centre
  EXPECT_EQ(s.View(), (DrawingWindow{152, 123, 352, 23}));
  EXPECT_EQ(s.Previous(), s.view);
}

TEST(GestureAction, ClickAtTheCentreKeepsTheWindow) {
  GestureScene s;
  s.Gesture({200, 200}, {200, 200});
  EXPECT_EQ(s.View(), s.view);
}

TEST(GestureAction, DragDownRightZoomsToTheRectangle) {
  GestureScene s;
  s.Gesture({100, 100}, {200, 300});
  EXPECT_EQ(s.View(), (DrawingWindow{150, 150, 200, 50}));
  EXPECT_EQ(s.Previous(), s.view);
}

TEST(GestureAction, DragUpRightShowsTheWholePaper) {
  for (DevicePoint end : {DevicePoint{206, 194}, DevicePoint{390, 10}}) {
    GestureScene s;
    s.Gesture({200, 200}, end);
    EXPECT_EQ(s.View(), s.h.doc->Drawing().FrameRect());
  }
}

TEST(GestureAction, DragUpLeftZoomsOutToThreeTimesThePaper) {
  GestureScene s;
  s.Gesture({200, 200}, {150, 100});
  EXPECT_EQ(s.View(), (DrawingWindow{-518, 736, 1036, -368}));
}

// Repeating the down-left gesture toggles between two windows.
TEST(GestureAction, DragDownLeftTogglesWithThePreviousWindow) {
  GestureScene s;
  s.Gesture({200, 200}, {150, 300});
  EXPECT_EQ(s.View(), s.earlier);
  EXPECT_EQ(s.Previous(), s.view);
  s.Gesture({200, 200}, {150, 300});
  EXPECT_EQ(s.View(), s.view);
  EXPECT_EQ(s.Previous(), s.earlier);
}

// A drag along an axis alters nothing visible but makes the previous window the current one.
TEST(GestureAction, StraightMovesOnlyForgetThePreviousWindow) {
  for (DevicePoint end : {DevicePoint{300, 203}, DevicePoint{200, 100}, DevicePoint{100, 198}, DevicePoint{205, 300}}) {
    GestureScene s;
    s.Gesture({200, 200}, end);
    EXPECT_EQ(s.View(), s.view);
    EXPECT_EQ(s.Previous(), s.view);
  }
}

// A view that cannot show its window has no mapping: the whole paper, the
// previous window and zooming out still act; the zoom to a rectangle and the
// pan, which need one, do nothing.
TEST(GestureAction, WithoutAMappingThePaperThePreviousWindowAndZoomingOutStillAct) {
  struct Case {
    DevicePoint end;
    DrawingWindow (*expected)(const GestureScene&);
  };
  for (const auto& [end, expected] : {
           Case{{390, 10}, [](const GestureScene& s) { return s.h.doc->Drawing().FrameRect(); }},
           Case{{150, 300}, [](const GestureScene& s) { return s.earlier; }},
           Case{{150, 100},
                [](const GestureScene&) {
                  return DrawingWindow{-518, 736, 1036, -368};
                }},
           Case{{300, 300}, [](const GestureScene& s) { return s.view; }},  // a rectangle
           Case{{203, 202}, [](const GestureScene& s) { return s.view; }},  // a pan
       }) {
    GestureScene s;
    s.withMapping = false;
    s.Gesture({200, 200}, end);
    EXPECT_EQ(s.View(), expected(s)) << end.x << ' ' << end.y;
  }
}

// Each small zoom multiplies the scale; one whose window the view could not
// show (its logical coordinates would leave 32 bits) is refused and the view
// keeps its window and its previous window.
TEST(GestureAction, AZoomTheViewCouldNotShowIsRefused) {
  GestureScene s;
  const DrawingWindow deep{100, 100.001, 100.001, 100};
  s.h.doc->ViewWindows().SetViewWindow(deep);
  s.mapping = ComputeScreenMapping(deep, 400, 400);
  ASSERT_TRUE(s.mapping.drawable);
  s.Gesture({100, 100}, {106, 106});
  EXPECT_EQ(s.View(), deep);
  EXPECT_EQ(s.Previous(), s.view);
  s.Gesture({200, 200}, {300, 300});  // a zoom of four times still fits
  EXPECT_NE(s.View(), deep);
  EXPECT_EQ(s.Previous(), deep);
}

}  // namespace
}  // namespace tarvo
