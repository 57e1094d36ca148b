// Times the drawing view on a generated drawing of 300,000 lines (with 30,000
// arcs, 3,000 texts and 3,000 points) in a 1600 x 1131 view, and reports in
// one run: LoadFile to the first complete picture, a both-button pan to its
// new picture, and the delay from a button press during a pass to the end of
// that interrupted pass (goal: under 30 ms), against the whole pass as baseline.
#include <QApplication>
#include <QMouseEvent>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BenchDrawings.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "gui/views/CJwView.h"
#include "gui/views/ScreenPassRunner.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void Send(QWidget& view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
  QMouseEvent event(type, QPointF(at), QPointF(view.mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&view, &event);
}

// Paints now and waits for the picture.
void PaintAndWait(tarvo::CJwView& view) {
  view.repaint();
  view.FinishPass();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  const std::string path = h.File("bench.jwc", tarvo::bench::RenderDrawing());
  tarvo::CJwView view(*h.doc, false);
  view.resize(1600, 1131);
  view.show();
  QCoreApplication::processEvents();
  auto& runner = tarvo::ScreenPassRunner::Instance();
  Clock::time_point passEnd;
  QObject::connect(&runner, &tarvo::ScreenPassRunner::PassEnded, [&] { passEnd = Clock::now(); });

  constexpr int kRuns = 5;
  double load = 1e9, whole = 1e9, pan = 1e9, interrupted = 1e9, worstInterrupted = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = Clock::now();
    if (!h.doc->LoadFile(path)) return 1;
    PaintAndWait(view);
    load = std::min(load, Ms(start, Clock::now()));
  }
  for (int run = 0; run < kRuns; ++run) {
    h.doc->RefreshViews();
    const auto start = Clock::now();
    PaintAndWait(view);
    whole = std::min(whole, Ms(start, Clock::now()));
  }
  for (int run = 0; run < kRuns; ++run) {
    const QPoint at(800 + (run % 2 ? 40 : -40), 565);
    Send(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    Send(view, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, at);
    Send(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, at);
    const auto start = Clock::now();
    Send(view, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
    PaintAndWait(view);
    pan = std::min(pan, Ms(start, Clock::now()));
  }
  for (int run = 0; run < kRuns; ++run) {
    h.doc->RefreshViews();
    view.repaint();
    // Press once the pass is well under way.
    QThread::msleep(static_cast<unsigned long>(whole / 3));
    const auto press = Clock::now();
    Send(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
    const double delay = Ms(press, passEnd);
    Send(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 10});
    interrupted = std::min(interrupted, delay);
    worstInterrupted = std::max(worstInterrupted, delay);
  }
  std::printf(
      "view 1600 x 1131, the A3 benchmark drawing: 300000 lines, 30000 arcs, 3000 texts, 3000 points (best of %d)\n",
      kRuns);
  std::printf("  LoadFile to first complete picture   %8.1f ms\n", load);
  std::printf("  whole screen pass (baseline)         %8.1f ms\n", whole);
  std::printf("  both-button pan to its new picture   %8.1f ms\n", pan);
  std::printf("  press during a pass to its end       %8.2f ms (worst %.2f ms; goal under 30 ms)\n", interrupted,
              worstInterrupted);
  return 0;
}
