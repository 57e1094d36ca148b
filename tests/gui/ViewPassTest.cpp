// Screen passes as they run in the application: views inside the main frame
// with its timers, input posted through the event loop while a pass draws on
// the view's worker thread.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <random>

#include "GuiHarness.h"
#include "core/document/CJwDoc.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "views/Pictures.h"

namespace tarvo::testing {
namespace {

using test::LitPixels;
using test::WaitForPicture;

// Short lines in pen 1 (that of the harness's own line) strewn over the
// paper, every other one on group 1: a whole pass takes a while, and in any
// order it leaves the same pixels.
fixtures::DrawingFields Strewn(int lines) {
  fixtures::DrawingFields s;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> x(0, 518), y(0, 368), step(-3, 3);
  for (int i = 0; i < lines; ++i) {
    const float x1 = x(random), y1 = y(random);
    s.entities.lines.push_back(
        {x1, y1, x1 + step(random), y1 + step(random), 1, 1, static_cast<std::uint8_t>(i % 2 == 0 ? 0x00 : 0x10)});
  }
  return s;
}

void Post(QWidget& target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
  QCoreApplication::postEvent(
      &target, new QMouseEvent(type, QPointF(at), QPointF(target.mapToGlobal(at)), button, held, Qt::NoModifier));
}

class ViewPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.Start({}).run);
    h.Frame().resize(1400, 1000);
    h.Frame().show();
  }

  // A drawing opened into a window of the main frame, with its first picture.
  CJwView& Open(const QString& name, int lines) {
    CJwDoc* doc = h.app->OpenOrdinaryDocument(h.WriteDrawing(name, Strewn(lines)));
    EXPECT_NE(doc, nullptr);
    auto* frame = static_cast<CJwChildFrame*>(h.Frame().MdiArea().activeSubWindow());
    ProcessEvents();
    EXPECT_TRUE(WaitForPicture(frame->View()));
    return frame->View();
  }

  // Has the document draw its views again; the view starts its pass at once.
  static void StartPass(CJwView& view) {
    view.Document().RefreshViews();
    view.repaint();
  }

  // Spins, without running the event loop, until the pending pass has looked
  // at its input: it is drawing. A failure when it does not start at all.
  static void UntilDrawing(const CJwView& view) {
    const std::shared_ptr<const InputRecord> input = view.PendingPassInput();
    ASSERT_NE(input, nullptr);
    const QDeadlineTimer deadline(60000);
    while (input->Questions() == 0 && !deadline.hasExpired()) QThread::yieldCurrentThread();
    ASSERT_GT(input->Questions(), 0) << "the pass never began to draw";
  }

  QTemporaryDir folder;
  GuiHarness h{folder.path()};
};

// While a pass draws, the interface thread goes on with its timers, queued
// calls and input: a posted press is delivered while the pass still runs,
// acts at once, and stops the pass, whose partial picture then shows.
TEST_F(ViewPassTest, APostedPressIsDeliveredAtOnceAndStopsThePass) {
  CJwView& view = Open("plan.jwc", 600'000);
  const int whole = LitPixels(view.Picture());

  int ticksDuringPass = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] { ticksDuringPass += view.PassPending() ? 1 : 0; });
  ticker.start();
  StartPass(view);
  bool queuedCallDuringPass = false;
  QMetaObject::invokeMethod(
      &ticker, [&] { queuedCallDuringPass = view.PassPending(); }, Qt::QueuedConnection);
  UntilDrawing(view);
  while (ticksDuringPass < 3 && view.PassPending()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_TRUE(view.PassPending()) << "the pass ended before the timer ticked three times during it";
  EXPECT_TRUE(queuedCallDuringPass);

  Post(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {20, 20});
  QCoreApplication::sendPostedEvents(&view, QEvent::MouseButtonPress);
  EXPECT_TRUE(view.Tracker().Captured()) << "the press acted";
  EXPECT_TRUE(view.PassPending()) << "while the pass was still on";
  ASSERT_TRUE(WaitForPicture(view));
  EXPECT_LT(LitPixels(view.Picture()), whole) << "the press stopped the pass part way";
  Post(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {20, 20});
  ProcessEvents();
  EXPECT_FALSE(view.Tracker().Captured());
}

// Two windows draw at the same time, each on its own thread: both passes go
// on looking at their input over one stretch of time.
TEST_F(ViewPassTest, TwoViewsPaintAtOnce) {
  CJwView& first = Open("first.jwc", 600'000);
  CJwView& second = Open("second.jwc", 600'000);
  h.Frame().MdiArea().tileSubWindows();  // both in sight
  ProcessEvents();
  ASSERT_TRUE(WaitForPicture(first));
  ASSERT_TRUE(WaitForPicture(second));
  StartPass(first);
  StartPass(second);
  UntilDrawing(first);
  UntilDrawing(second);
  const std::int64_t firstLooks = first.PendingPassInput()->Questions();
  const std::int64_t secondLooks = second.PendingPassInput()->Questions();
  QThread::msleep(30);
  EXPECT_GT(first.PendingPassInput()->Questions(), firstLooks);
  EXPECT_GT(second.PendingPassInput()->Questions(), secondLooks);
  EXPECT_TRUE(WaitForPicture(first));
  EXPECT_TRUE(WaitForPicture(second));
}

// What a pass draws is what the document held when it began: layer states
// written and sort steps taken meanwhile reach the next pass, not this one.
TEST_F(ViewPassTest, LayerStatesAndSortStepsDuringAPassDoNotReachIt) {
  CJwView& view = Open("plan.jwc", 300'000);
  CJwDoc& doc = view.Document();
  const QImage before = view.Picture();

  // Read again: the lines are in file order and the sort starts afresh, while
  // the pass of the new read draws.
  ASSERT_TRUE(doc.LoadFile(doc.Shell().PathName()));
  view.repaint();
  UntilDrawing(view);
  doc.Drawing().LayerStates().groupVisible[1] = 0;  // what a layer command writes, without its redraw
  int sortState = 0;
  for (int i = 0; i < 50; ++i) sortState = doc.SortLineOrderStep(-1);
  EXPECT_EQ(sortState, 3) << "the sort was reordering the lines during the pass";
  ASSERT_TRUE(WaitForPicture(view));
  EXPECT_EQ(view.Picture(), before);

  StartPass(view);
  ASSERT_TRUE(WaitForPicture(view));
  EXPECT_LT(LitPixels(view.Picture()), LitPixels(before)) << "the next pass draws the states as they are";
}

// A layer command during a pass makes the pass outdated: what shows in the
// end is the drawing as the command left it.
TEST_F(ViewPassTest, ALayerCommandDuringAPassIsDrawnByTheNextPass) {
  CJwView& view = Open("plan.jwc", 300'000);
  const int whole = LitPixels(view.Picture());
  StartPass(view);
  UntilDrawing(view);
  h.Frame().OnCommand(33018 + 1);  // group 1: editable -> hidden
  ASSERT_EQ(view.Document().Drawing().LayerStates().groupVisible[1], 0);
  ProcessEvents();
  ASSERT_TRUE(WaitForPicture(view));
  EXPECT_LT(LitPixels(view.Picture()), whole);
  EXPECT_GT(LitPixels(view.Picture()), 0);
}

// Closing a window during its pass waits for nothing; the pass ends on its
// own thread and lets go of everything it held (its request, its picture).
TEST_F(ViewPassTest, AWindowClosedDuringItsPassLetsGoOfThePass) {
  CJwView& view = Open("plan.jwc", 600'000);
  StartPass(view);
  UntilDrawing(view);
  const std::weak_ptr<const InputRecord> pass = view.PendingPassInput();
  QMdiSubWindow* window = h.Frame().MdiArea().activeSubWindow();
  ASSERT_EQ(&static_cast<CJwChildFrame*>(window)->View(), &view);
  window->close();
  ProcessEvents();
  EXPECT_EQ(h.Frame().MdiArea().subWindowList().indexOf(window), -1);
  for (int i = 0; i < 2000 && !pass.expired(); ++i) QThread::msleep(1);
  EXPECT_TRUE(pass.expired());
}

}  // namespace
}  // namespace tarvo::testing
