// Times the file list's thumbnail view as it runs in the main frame, on a
// folder of 1,000 drawings of 20,000 lines each (the typical drawing):
//  - cold cache: from showing the folder to the pictures of the first screen,
//    and to those of the whole folder, against `tarvo-cli thumbnail -s 128`
//    run over the same files one process after another, as a file manager
//    without a pool would; the longest turn of the event loop meanwhile,
//    while the view is scrolled a page at a time, is the stall a user feels;
//  - warm cache: the first screen against listing the same folder in the
//    details view (goal: under 2 x the listing).
//
//   tarvo-bench-thumbnail-view [--files N] [--runs N] [TARVO-CLI]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchDrawings.h"
#include "MeasuredProcess.h"
#include "core/model/CommandIds.h"
#include "fixtures/DrawingBuilder.h"
#include "gui/GuiHarness.h"
#include "gui/browser/CShellFileList.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/browser/ThumbnailFileList.h"
#include "gui/browser/ThumbnailPictures.h"
#include "gui/shell/FrameControlBars.h"

namespace {

namespace commands = tarvo::commands;

double Ms(const QElapsedTimer& since) { return since.nsecsElapsed() / 1e6; }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Bench {
  tarvo::CWorkspaceBar& bar;
  std::string folder, empty;
  int files;

  tarvo::ThumbnailFileList& View() { return bar.ThumbnailView(); }
  tarvo::ThumbnailPictures& Pictures() { return View().Pictures(); }
  bool Done(int row) {
    const std::string path = bar.List().PathOf(static_cast<std::size_t>(row));
    return !Pictures().PictureOf(path).isNull() || !Pictures().FailureOf(path).isEmpty();
  }
  // The rows the view shows now.
  std::vector<int> Shown() {
    std::vector<int> rows;
    const QRect area = View().viewport()->rect();
    for (int row = 0; row < View().model()->rowCount(); ++row) {
      const QRect rect = View().visualRect(View().model()->index(row, 0));
      if (rect.intersects(area)) rows.push_back(row);
      if (rect.top() > area.bottom()) break;
    }
    return rows;
  }
  bool ShownDone() {
    const std::vector<int> shown = Shown();
    return !shown.empty() && std::all_of(shown.begin(), shown.end(), [this](int row) { return Done(row); });
  }
  bool AllDone() {
    for (int row = 0; row < files; ++row) {
      if (!Done(row)) return false;
    }
    return true;
  }
  void Show(const std::string& path) { bar.Tree().SelectPath(path); }
  // Runs the loop until done holds; the longest turn of the loop in ms.
  template <typename Done>
  double RunUntil(Done done, bool scroll = false) {
    double longest = 0;
    QElapsedTimer sinceScroll;
    sinceScroll.start();
    while (!done()) {
      QElapsedTimer turn;
      turn.start();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (scroll && Ms(sinceScroll) > 50) {
        QScrollBar* bar = View().verticalScrollBar();
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        sinceScroll.restart();
      }
      longest = std::max(longest, Ms(turn));
    }
    return longest;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int files = 1000, runs = 5;
  std::string cli;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--files") == 0 && i + 1 < argc) {
      files = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      cli = argv[i];
    }
  }
  if (cli.empty()) cli = QDir(QFileInfo(argv[0]).absolutePath()).filePath("tarvo-cli").toStdString();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  qputenv("XDG_CACHE_HOME", folder.filePath("cache").toUtf8());
  QApplication app(argc, argv);
  tarvo::testing::GuiHarness h(folder.path());
  const QString drawings = folder.filePath("drawings");
  QDir().mkpath(drawings);
  QDir().mkpath(folder.filePath("empty"));
  const std::vector<std::uint8_t> drawing = tarvo::bench::TypicalDrawing();
  std::vector<std::string> paths;
  for (int i = 0; i < files; ++i) {
    paths.push_back(QStringLiteral("%1/plan-%2.jwc").arg(drawings).arg(i, 4, 10, QChar('0')).toStdString());
    tarvo::fixtures::WriteBytes(paths.back(), drawing);
  }
  if (!h.Start({}).run) return 1;
  h.Frame().resize(1280, 900);
  h.Frame().show();
  // A bar wide enough for a few thumbnails across.
  h.Frame().resizeDocks({&h.Frame().Bars().Workspace()}, {640}, Qt::Horizontal);
  tarvo::testing::ProcessEvents();
  Bench bench{h.Frame().Bars().Workspace(), drawings.toStdString(), folder.filePath("empty").toStdString(), files};
  h.Frame().OnCommand(commands::kThumbnailView);
  tarvo::testing::ProcessEvents();

  std::printf("thumbnail view, %d drawings of 20000 lines (%zu bytes each), %d pool threads\n", files, drawing.size(),
              QThread::idealThreadCount() - 1);
  // Cold: nothing cached.
  QElapsedTimer t;
  t.start();
  bench.Show(bench.folder);
  const double firstStall = bench.RunUntil([&] { return bench.ShownDone(); });
  const double coldFirst = Ms(t);
  const std::size_t firstScreen = bench.Shown().size();
  const double stall = bench.RunUntil([&] { return bench.AllDone(); }, true);
  const double coldAll = Ms(t);

  std::printf("cold cache: first screen (%zu pictures) %8.1f ms; whole folder %8.1f ms\n", firstScreen, coldFirst,
              coldAll);
  std::fflush(stdout);

  // The baseline: one thumbnailer process per file, one after another.
  QElapsedTimer b;
  b.start();
  const std::string out = folder.filePath("cli.png").toStdString();
  for (const std::string& path : paths) {
    if (tarvo::bench::RunOnce({cli, "thumbnail", "-s", "128", path, out}, out).seconds < 0) {
      std::fprintf(stderr, "tarvo-cli thumbnail failed on %s\n", path.c_str());
      return 1;
    }
  }
  const double sequential = Ms(b);

  std::printf(
      "            tarvo-cli thumbnail, one process per file in turn: %8.1f ms for the folder, "
      "%.1f ms a file\n",
      sequential, sequential / files);
  std::printf("            first screen %.3f x, whole folder %.3f x the processes in turn\n", coldFirst / sequential,
              coldAll / sequential);
  std::printf(
      "            longest turn of the event loop: %.1f ms until the first screen, %.1f ms after it "
      "while the rest are made and the view scrolls a page every 50 ms\n",
      firstStall, stall);

  // Warm: the cache holds every picture; the view's memory does not.
  std::vector<double> warm, listing;
  for (int run = 0; run < runs; ++run) {
    bench.Show(bench.empty);
    tarvo::testing::ProcessEvents();
    t.restart();
    bench.Show(bench.folder);
    bench.RunUntil([&] { return bench.ShownDone(); });
    warm.push_back(Ms(t));
  }
  h.Frame().OnCommand(commands::kDetailsView);
  for (int run = 0; run < runs; ++run) {
    bench.Show(bench.empty);
    tarvo::testing::ProcessEvents();
    t.restart();
    bench.Show(bench.folder);
    bench.bar.ListView().repaint();  // the rows on the screen
    listing.push_back(Ms(t));
  }
  const double warmFirst = Median(warm), listed = Median(listing);
  std::printf(
      "warm cache: first screen %8.1f ms; listing the folder in the details view %8.1f ms; "
      "%.2f x the listing (goal < 2 x); medians of %d runs\n",
      warmFirst, listed, warmFirst / listed, runs);
  return 0;
}
