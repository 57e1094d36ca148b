// Times the drawing view as it runs in the application: inside the main frame
// with its timers, input posted through the event loop, on the A3 benchmark
// drawing of 300,000 lines (with 30,000 arcs, 3,000 texts and 3,000 points) in
// a 1600 x 1131 view. Reports in one run:
//   - LoadFile to the first complete picture, and a whole pass (the baseline);
//   - a both-button pan to its new picture;
//   - from a press posted during a pass to the end of that pass, its picture
//     on the screen (goal under 30 ms, worst of 10);
//   - the longest gap between two ticks of a 5 ms timer of the interface
//     thread during a whole pass (goal under 20 ms), against the same with no
//     pass running;
//   - four views painting the drawing at once against one view alone (goal:
//     within 1.5 x on a machine with four or more cores);
//   - LoadFile to the first complete picture of the benchmark drawing at
//     1,000,000, 3,000,000 and 10,000,000 lines (goals under 0.5 s at 3M and
//     under 2 s at 10M), against reading the file's bytes alone and against
//     the first pass onto a surface that draws nothing, on the interface
//     thread right after loading: the floor of the pass's own work.
//
//   - at each of those sizes, a wheel notch and the + key posted through the
//     event loop in the running frame: the time to the first picture of the
//     new window on the screen (the last picture moved and scaled, goal under
//     20 ms) against the time to the pass's exact picture, which was the
//     first picture of the new window before the view showed moved ones; and
//     20 notches at 50 ms intervals, the longest wait for a moved picture.
//
//   tarvo-bench-view                 run everything
//   tarvo-bench-view --open          only the opening of the large drawings and the zooms in them
//   tarvo-bench-view --write FILE    only write the drawing, to look at it in tarvo
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BenchDrawings.h"
#include "core/document/CJwDoc.h"
#include "core/render/NullSurface.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DrawingBuilder.h"
#include "gui/GuiHarness.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "views/Pictures.h"

namespace {

using tarvo::CJwView;
constexpr QSize kViewSize(1600, 1131);

double Ms(const QElapsedTimer& since) { return since.nsecsElapsed() / 1e6; }

// The view of a document opened into the main frame, sized to kViewSize.
CJwView& OpenView(tarvo::testing::GuiHarness& h, const QString& path, QPoint at) {
  tarvo::CJwDoc* doc = h.app->OpenOrdinaryDocument(path);
  if (doc == nullptr) std::exit(1);
  auto* frame = static_cast<tarvo::CJwChildFrame*>(h.Frame().MdiArea().activeSubWindow());
  tarvo::testing::ProcessEvents();
  frame->showNormal();  // not maximised like the browse window of the start
  frame->move(at);
  frame->resize(frame->size() + kViewSize - frame->View().size());
  tarvo::testing::ProcessEvents();
  return frame->View();
}

// Has the document draw its views again and the view start its pass now.
void StartPass(CJwView& view) {
  view.Document().RefreshViews();
  view.repaint();
}

void WaitFor(CJwView& view) {
  if (!tarvo::test::WaitForPicture(view)) std::exit(1);
}

void Post(CJwView& view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
  QCoreApplication::postEvent(
      &view, new QMouseEvent(type, QPointF(at), QPointF(view.mapToGlobal(at)), button, held, Qt::NoModifier));
}

// Runs the event loop until the pass has drawn for about ms milliseconds.
void LetItDraw(CJwView& view, double ms) {
  QElapsedTimer t;
  t.start();
  while (view.PassPending() && Ms(t) < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The longest gap between two ticks of a 5 ms timer while run() goes on.
template <typename Run>
double LongestTickGap(Run run) {
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(5);
  QElapsedTimer sinceTick;
  double longest = 0;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longest = std::max(longest, Ms(sinceTick));
    sinceTick.restart();
  });
  ticker.start();
  sinceTick.start();
  run();
  longest = std::max(longest, Ms(sinceTick));
  return longest;
}

// The load of the machine as the run starts, and its cores.
void PrintMachine() {
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) < 0) load[0] = load[1] = load[2] = -1;
  std::printf("  load %.2f %.2f %.2f, %u hardware threads\n", load[0], load[1], load[2],
              std::thread::hardware_concurrency());
}

// Reads the whole file into memory; seconds.
double ReadBytes(const QString& path) {
  QElapsedTimer t;
  t.start();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) std::exit(1);
  const QByteArray bytes = file.readAll();
  return bytes.isEmpty() ? -1 : Ms(t);
}

// The view's pass of its document onto a surface that draws nothing.
double PassOntoNothing(CJwView& view) {
  tarvo::CJwDoc& doc = view.Document();
  const tarvo::ScreenMapping screen =
      tarvo::ComputeScreenMapping(doc.ViewWindows().ViewWindow(), view.width(), view.height());
  const tarvo::RenderRequest request = tarvo::MakeScreenRequest(doc.SnapshotForPass(), screen);
  QElapsedTimer t;
  t.start();
  tarvo::NullSurface surface;
  surface.SetMapping(screen.mapping);
  tarvo::Render(request, surface, nullptr, nullptr);
  return Ms(t);
}

// From posting a zoom to the view through the event loop to the first
// picture of the new window on the screen, and to the pass's exact picture;
// ms. The view asks for the pass of the new window in the paint that shows
// the moved picture, so that paint has ended when the mapping has changed.
struct ZoomFeedback {
  double moved = 0, exact = 0;
};

template <typename PostZoom>
ZoomFeedback TimeZoom(CJwView& view, PostZoom post) {
  const double scale = view.LastMapping()->scale;
  QElapsedTimer t;
  t.start();
  post();
  while (view.LastMapping()->scale == scale) {
    if (Ms(t) > 60000) std::exit(1);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  ZoomFeedback f;
  f.moved = Ms(t);
  WaitFor(view);
  f.exact = Ms(t);
  return f;
}

void PostWheel(CJwView& view, int delta) {
  const QPoint at(view.width() / 3, view.height() / 3);
  QCoreApplication::postEvent(&view, new QWheelEvent(QPointF(at), QPointF(view.mapToGlobal(at)), {}, QPoint(0, delta),
                                                     Qt::NoButton, {}, Qt::NoScrollPhase, false));
}

void PostKey(CJwView& view, int key) {
  QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A wheel notch and the + key, each in and out again three times, and a
// burst of 20 notches at 50 ms intervals (in, then out), the longest wait
// from a notch to its moved picture.
void TimeZoomFeedback(CJwView& view) {
  std::vector<double> wheelMoved, wheelExact, keyMoved, keyExact;
  for (int run = 0; run < 3; ++run) {
    for (const int delta : {120, -120}) {
      const ZoomFeedback f = TimeZoom(view, [&] { PostWheel(view, delta); });
      wheelMoved.push_back(f.moved);
      wheelExact.push_back(f.exact);
    }
    for (const int key : {Qt::Key_Plus, Qt::Key_Minus}) {
      const ZoomFeedback f = TimeZoom(view, [&] { PostKey(view, key); });
      keyMoved.push_back(f.moved);
      keyExact.push_back(f.exact);
    }
  }
  double burstWorst = 0;
  for (int notch = 0; notch < 20; ++notch) {
    QElapsedTimer since;
    since.start();
    const double scale = view.LastMapping()->scale;
    PostWheel(view, notch < 10 ? 120 : -120);
    while (view.LastMapping()->scale == scale) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    burstWorst = std::max(burstWorst, Ms(since));
    while (Ms(since) < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  WaitFor(view);
  std::printf(
      "             wheel notch: first moved picture %6.2f ms median (worst %.2f; goal under 20 ms), the exact "
      "picture %.1f ms median\n",
      Median(wheelMoved), *std::max_element(wheelMoved.begin(), wheelMoved.end()), Median(wheelExact));
  std::printf(
      "             + and - keys: first moved picture %5.2f ms median (worst %.2f), the exact picture %.1f ms "
      "median\n",
      Median(keyMoved), *std::max_element(keyMoved.begin(), keyMoved.end()), Median(keyExact));
  std::printf("             20 notches at 50 ms: longest wait for a moved picture %.2f ms\n", burstWorst);
}

// LoadFile of the benchmark drawing at each size to its first picture in
// the view, best of three, against reading the file alone and the pass's
// own work.
void OpenLargeDrawings(CJwView& view, const QTemporaryDir& folder) {
  for (const std::size_t lines : {1'000'000u, 3'000'000u, 10'000'000u}) {
    const QString path = folder.filePath(QString("large-%1.jwc").arg(lines));
    tarvo::fixtures::WriteBytes(path.toStdString(), tarvo::bench::ScaledDrawing(lines));
    double open = 1e9, read = 1e9, load = 1e9, nothing = 1e9;
    for (int run = 0; run < 3; ++run) {
      read = std::min(read, ReadBytes(path));
      QElapsedTimer t;
      t.start();
      if (!view.Document().LoadFile(path.toStdString())) std::exit(1);
      load = std::min(load, Ms(t));
      view.repaint();
      WaitFor(view);
      open = std::min(open, Ms(t));
    }
    // The pass onto nothing right after loading, as the first pass sees the document.
    for (int run = 0; run < 3; ++run) {
      if (!view.Document().LoadFile(path.toStdString())) std::exit(1);
      nothing = std::min(nothing, PassOntoNothing(view));
      view.repaint();
      WaitFor(view);
    }
    std::printf(
        "  %8zu lines: LoadFile to first picture %8.1f ms, of which LoadFile %.1f ms (reading the %.0f MiB "
        "alone: %.1f ms); the pass onto a surface that draws nothing %.1f ms\n",
        lines, open, load, QFileInfo(path).size() / 1048576.0, read, nothing);
    TimeZoomFeedback(view);
    QFile::remove(path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") {
    tarvo::fixtures::WriteBytes(argv[2], tarvo::bench::RenderDrawing());
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  tarvo::testing::GuiHarness h(folder.path());
  if (!h.Start({}).run) return 1;
  h.Frame().resize(3400, 2500);
  h.Frame().show();
  const QString path = folder.filePath("bench.jwc");
  tarvo::fixtures::WriteBytes(path.toStdString(), tarvo::bench::RenderDrawing());
  CJwView& view = OpenView(h, path, {0, 0});
  if (argc == 2 && std::string(argv[1]) == "--open") {
    std::printf("view 1600 x 1131 in the main frame, the benchmark drawing at three sizes\n");
    PrintMachine();
    OpenLargeDrawings(view, folder);
    return 0;
  }

  constexpr int kRuns = 5, kPresses = 10;
  double load = 1e9, whole = 1e9, pan = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer t;
    t.start();
    if (!view.Document().LoadFile(path.toStdString())) return 1;
    view.repaint();
    WaitFor(view);
    load = std::min(load, Ms(t));
  }
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer t;
    t.start();
    StartPass(view);
    WaitFor(view);
    whole = std::min(whole, Ms(t));
  }
  for (int run = 0; run < kRuns; ++run) {
    const QPoint at(800 + (run % 2 ? 40 : -40), 565);
    Post(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    Post(view, QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, at);
    Post(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::RightButton, at);
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    Post(view, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, at);
    QCoreApplication::processEvents();  // the release acts: a new pass
    view.repaint();
    WaitFor(view);
    pan = std::min(pan, Ms(t));
  }

  // A press posted once a pass is well under way, to the pass's picture on the screen.
  std::vector<double> pressToEnd;
  for (int run = 0; run < kPresses; ++run) {
    StartPass(view);
    LetItDraw(view, whole / 3);
    QElapsedTimer t;
    t.start();
    Post(view, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
    WaitFor(view);
    pressToEnd.push_back(Ms(t));
    Post(view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {10, 10});
    tarvo::testing::ProcessEvents();
  }
  std::sort(pressToEnd.begin(), pressToEnd.end());

  double stall = 0, idleStall = 0;
  for (int run = 0; run < kRuns; ++run) {
    stall = std::max(stall, LongestTickGap([&] {
                       StartPass(view);
                       WaitFor(view);
                     }));
    idleStall = std::max(idleStall, LongestTickGap([&] {
                           QElapsedTimer t;
                           t.start();
                           while (Ms(t) < whole) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                         }));
  }

  // Four views, each of a document of its own, against the first alone.
  std::vector<CJwView*> four{&view};
  for (int i = 1; i < 4; ++i) four.push_back(&OpenView(h, path, {(i % 2) * 1650, (i / 2) * 1200}));
  for (CJwView* v : four) {
    if (v->size() != kViewSize) return 1;
    WaitFor(*v);
  }
  double one = 1e9, together = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    QElapsedTimer t;
    t.start();
    StartPass(view);
    WaitFor(view);
    one = std::min(one, Ms(t));
    t.restart();
    for (CJwView* v : four) StartPass(*v);
    for (CJwView* v : four) WaitFor(*v);
    together = std::min(together, Ms(t));
  }

  std::printf(
      "view 1600 x 1131 in the main frame, the A3 benchmark drawing: 300000 lines, 30000 arcs, 3000 texts, 3000 "
      "points\n");
  PrintMachine();
  std::printf("  LoadFile to first complete picture      %8.1f ms (best of %d)\n", load, kRuns);
  std::printf("  whole screen pass (baseline)            %8.1f ms (best of %d)\n", whole, kRuns);
  std::printf("  both-button pan to its new picture      %8.1f ms (best of %d)\n", pan, kRuns);
  std::printf(
      "  posted press during a pass to its end   %8.2f ms worst of %d (best %.2f, median %.2f; goal under 30 ms)\n",
      pressToEnd.back(), kPresses, pressToEnd.front(), pressToEnd[pressToEnd.size() / 2]);
  std::printf("  longest interface-thread stall in a pass %7.2f ms (no pass running: %.2f ms; goal under 20 ms)\n",
              stall, idleStall);
  std::printf(
      "  four views at once                      %8.1f ms against one alone %.1f ms: %.2f x (goal <= 1.5 x; "
      "%u hardware threads)\n",
      together, one, together / one, std::thread::hardware_concurrency());
  OpenLargeDrawings(view, folder);
  return 0;
}
