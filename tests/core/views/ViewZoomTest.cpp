#include <gtest/gtest.h>

#include <cmath>

#include "core/views/ViewZoom.h"

namespace tarvo {
namespace {

// The view showing x 100..300, y 50..150 in 400 x 400 pixels: scale 2, the
// visible area y 0..200.
const DrawingWindow kView{100, 150, 300, 50};

TEST(ViewZoom, AWheelNotchIsOneStepAndATouchpadsPartsAddUp) {
  EXPECT_DOUBLE_EQ(WheelZoomFactor(120), kZoomStep);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(-120), 1 / kZoomStep);
  EXPECT_NEAR(WheelZoomFactor(30) * WheelZoomFactor(30) * WheelZoomFactor(60), kZoomStep, 1e-12);
  EXPECT_DOUBLE_EQ(WheelZoomFactor(0), 1);
}

TEST(ViewZoom, ThePointUnderTheCursorStaysWhereItIs) {
  const ScreenMapping before = ComputeScreenMapping(kView, 400, 400);
  for (const DevicePoint at : {DevicePoint{200, 200}, DevicePoint{37, 321}, DevicePoint{399, 0}}) {
    for (const double factor : {kZoomStep, 1 / kZoomStep, 8.0}) {
      const DrawingPoint p = DeviceToDrawing(before, at);
      const ScreenMapping after = ComputeScreenMapping(ZoomedAbout(before, at, factor), 400, 400);
      EXPECT_NEAR(after.scale, before.scale * factor, 1e-9);
      const DrawingPoint q = DeviceToDrawing(after, at);
      EXPECT_NEAR(q.x, p.x, 1.5 / after.scale) << at.x << ' ' << factor;
      EXPECT_NEAR(q.y, p.y, 1.5 / after.scale) << at.y << ' ' << factor;
    }
  }
}

TEST(ViewZoom, ADragMovesTheDrawingWithTheCursor) {
  const ScreenMapping m = ComputeScreenMapping(kView, 400, 400);
  // 40 pixels right and 20 down at scale 2: the window moves 20 left, 10 up.
  EXPECT_EQ(DraggedWindow(m, kView, {100, 100}, {140, 120}), (DrawingWindow{80, 160, 280, 60}));
}

TEST(ViewZoom, AWindowTheViewCannotShowIsRefusedAndTheOldOneKept) {
  DisplayState display;
  ViewWindows windows(display);
  windows.SetViewWindow(kView);
  const DrawingWindow previous = windows.PreviousWindow();
  const DrawingWindow tooDeep{1e6, 1e6 + 1e-4, 1e6 + 1e-4, 1e6};
  EXPECT_FALSE(CanShow(tooDeep, 400, 400));
  EXPECT_FALSE(ShowWindow(windows, tooDeep, 400, 400));
  EXPECT_EQ(windows.ViewWindow(), kView);
  EXPECT_EQ(windows.PreviousWindow(), previous);
  const DrawingWindow closer{110, 140, 210, 60};
  EXPECT_TRUE(ShowWindow(windows, closer, 400, 400));
  EXPECT_EQ(windows.ViewWindow(), closer);
  EXPECT_EQ(windows.PreviousWindow(), kView);
}

}  // namespace
}  // namespace tarvo
