// While the pass of a zoom, a pan or a resize draws, the view in the main
// frame shows its last picture moved and scaled to the new window at once,
// and the pass's own picture once it ends. The input is posted through the
// event loop as a user's arrives; the drawing is large enough that the new
// pass still draws when the view is looked at.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWheelEvent>
#include <cmath>
#include <random>

#include "GuiHarness.h"
#include "core/document/CJwDoc.h"
#include "core/platform/MappingTransform.h"
#include "core/views/DevicePoints.h"
#include "core/views/ViewZoom.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

using test::WaitForPicture;

// The marker: a vertical line through x = 259 reaching far above and below
// the paper, and a horizontal one through y = 184, in pen 2, over 600,000
// short lines in pen 1 strewn over the paper.
constexpr double kMarkerX = 259, kMarkerY = 184;

fixtures::DrawingFields MarkedDrawing() {
  fixtures::DrawingFields s;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368), step(-3, 3);
  for (int i = 0; i < 600'000; ++i) {
    const float x1 = x(random), y1 = y(random);
    s.entities.lines.push_back({x1, y1, x1 + step(random), y1 + step(random), 1, 1, 0});
  }
  s.entities.lines.push_back({kMarkerX, -1000, kMarkerX, 1400, 1, 2, 0});
  s.entities.lines.push_back({-500, kMarkerY, 1000, kMarkerY, 1, 2, 0});
  return s;
}

QImage Screen(CJwView& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where the mapping shows a drawing point, in the view's (device) pixels.
QPoint DeviceOf(const ScreenMapping& m, double x, double y) {
  const AxisTransform t = ComputeMappingTransform(m.mapping, 96, 96);
  // The pass takes logical units truncated towards zero.
  const auto logical = [&m](double v) { return std::trunc(v * m.scale); };
  return {static_cast<int>(std::lround(t.DeviceX(logical(x)))), static_cast<int>(std::lround(t.DeviceY(logical(y))))};
}

// Whether the colour lies within reach pixels of at.
bool NearColour(const QImage& image, QPoint at, QRgb colour, int reach = 1) {
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const QPoint p = at + QPoint(dx, dy);
      if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    }
  }
  return false;
}

enum class Input { WheelNotchIn, ThreeWheelNotches, PlusKey, MinusKey, Resize };

struct Case {
  const char* name;
  Input input;
  double zoom;  // the scale of the new window against the old one (Resize: not checked)
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MovedPictureTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1400, 1000);
    h.Frame().show();
    ASSERT_NE(h.app->OpenOrdinaryDocument(h.WriteDrawing("marked.jwc", MarkedDrawing())), nullptr);
    window = static_cast<CJwChildFrame*>(h.Frame().MdiArea().activeSubWindow());
    ProcessEvents();
    window->showNormal();
    window->resize(900, 700);
    ProcessEvents();
    QCursor::setPos(window->View().mapToGlobal(QPoint(-200, -200)));  // no crosshair over the pixels
    ASSERT_TRUE(WaitForPicture(window->View()));
  }

  void Post(QEvent* event) { QCoreApplication::postEvent(&window->View(), event); }
  void PostWheel(QPoint at, int delta) {
    CJwView& view = window->View();
    Post(new QWheelEvent(QPointF(at), QPointF(view.mapToGlobal(at)), {}, QPoint(0, delta), Qt::NoButton, {},
                         Qt::NoScrollPhase, false));
  }
  void PostKey(int key) {
    Post(new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    Post(new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
  CJwChildFrame* window = nullptr;
};

TEST_P(MovedPictureTest, ThePressShowsTheLastPictureMovedAtOnceAndTheExactOneWhenItsPassEnds) {
  const Case c = GetParam();
  CJwView& view = window->View();
  const QImage exactBefore = view.Picture();
  const ScreenMapping before = *view.LastMapping();
  const QRgb background = exactBefore.pixel(0, 0);
  // The marker's colour where it runs above the paper, in the first row.
  ASSERT_GT(DeviceOf(before, 0, 368).y(), 3) << "the first picture shows room above the paper";
  QRgb marker = background;
  for (int x = DeviceOf(before, kMarkerX, 0).x() - 2; x <= DeviceOf(before, kMarkerX, 0).x() + 2; ++x) {
    if (exactBefore.pixel(x, 1) != background) marker = exactBefore.pixel(x, 1);
  }
  ASSERT_NE(marker & 0xFFFFFF, background & 0xFFFFFF);
  ASSERT_NE(marker & 0xFFFFFF, exactBefore.pixel(DeviceOf(before, kMarkerX + 20, kMarkerY + 20)) & 0xFFFFFF)
      << "the strewn lines have a colour of their own";

  switch (c.input) {
    case Input::WheelNotchIn:
      PostWheel({600, 200}, 120);
      break;
    case Input::ThreeWheelNotches:
      for (int i = 0; i < 3; ++i) PostWheel({300, 400}, 120);
      break;
    case Input::PlusKey:
      PostKey(Qt::Key_Plus);
      break;
    case Input::MinusKey:
      PostKey(Qt::Key_Minus);
      break;
    case Input::Resize:
      window->resize(1100, 760);
      break;
  }
  // The input acts and the view paints, as the event loop runs on.
  const QDeadlineTimer deadline(10000);
  while (view.LastMapping()->scale == before.scale && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  QCoreApplication::processEvents();
  const ScreenMapping after = *view.LastMapping();
  if (c.input != Input::Resize) {
    EXPECT_NEAR(after.scale / before.scale, c.zoom, 1e-6);
  }
  ASSERT_TRUE(view.PassPending()) << "the new pass ended before the view could be looked at";
  const QImage moved = Screen(view);
  ASSERT_TRUE(view.PassPending()) << "the new pass ended while the view was looked at";
  // What moves is the last exact picture itself, never a scaled copy of it.
  EXPECT_EQ(view.Picture().cacheKey(), exactBefore.cacheKey());

  // Along both markers, the moved picture shows them where the new window
  // puts them; at least one of the points checked moved a good way.
  // A pixel's rounding in the old picture grows with the zoom.
  const int reach = 1 + static_cast<int>(std::ceil(after.scale / before.scale));
  int movedFar = 0, checked = 0;
  const QRect inner = moved.rect().adjusted(2, 2, -2, -2);
  const auto check = [&](double x, double y) {
    const QPoint was = DeviceOf(before, x, y), now = DeviceOf(after, x, y);
    if (!inner.contains(now) || !exactBefore.rect().adjusted(2, 2, -2, -2).contains(was)) return;
    ++checked;
    movedFar += (now - was).manhattanLength() > 6;
    EXPECT_TRUE(NearColour(moved, now, marker, reach)) << x << ", " << y << " at " << now.x() << ", " << now.y();
  };
  for (const double y : {40.0, 120.0, 170.0, 200.0, 260.0, 330.0}) check(kMarkerX, y);
  for (const double x : {30.0, 150.0, 240.0, 280.0, 380.0, 490.0}) check(x, kMarkerY);
  EXPECT_GE(checked, 4);
  if (c.input != Input::Resize) {
    EXPECT_GT(movedFar, 0);
  }

  // Zoomed out, the old picture no longer reaches the top of the client: the
  // rows it leaves keep the background, though the marker runs through them
  // in the exact picture.
  const QPoint topOfOld = DeviceOf(after, kMarkerX, DeviceToDrawing(before, {0, 0}).y);
  if (c.input == Input::MinusKey) {
    ASSERT_GT(topOfOld.y(), 4);
    for (int y = 0; y < topOfOld.y() - 2; ++y) {
      for (int x = 0; x < moved.width(); ++x) ASSERT_EQ(moved.pixel(x, y), background) << x << ", " << y;
    }
  }

  ASSERT_TRUE(WaitForPicture(view));
  ProcessEvents();
  EXPECT_NE(view.Picture().cacheKey(), exactBefore.cacheKey());
  EXPECT_FALSE(view.CrosshairShown());
  // The pass's own picture on the screen, pixel for pixel.
  EXPECT_EQ(Screen(view), view.Picture().convertToFormat(QImage::Format_RGB32));
  if (c.input == Input::MinusKey) {
    EXPECT_TRUE(NearColour(view.Picture(), {DeviceOf(after, kMarkerX, 0).x(), 1}, marker));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, MovedPictureTest,
    ::testing::Values(Case{"AWheelNotchIn", Input::WheelNotchIn, kZoomStep},
                      Case{"ThreeWheelNotchesBeforeAPaint", Input::ThreeWheelNotches, kZoomStep* kZoomStep* kZoomStep},
                      Case{"ThePlusKey", Input::PlusKey, kZoomStep},
                      Case{"TheMinusKey", Input::MinusKey, 1 / kZoomStep}, Case{"AResize", Input::Resize, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvo::testing
