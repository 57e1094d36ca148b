// Times the 5 x 5 browse grid as it runs in the application: inside the main
// frame with its timers, on a folder of 50 drawings of 30,000 lines each.
// From the next-page command on page 0 to the last of the 25 pictures of
// page 1 on the screen, against the same 25 drawings each loaded and painted
// in one window of the cell's size, one after the other, in the same run
// (goal: the grid within 0.5 of that sum, and under 1 s).
//
//   tarvo-bench-grid [--runs N]
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchDrawings.h"
#include "core/browser/BrowseList.h"
#include "core/document/CJwDoc.h"
#include "core/model/CommandIds.h"
#include "fixtures/DrawingBuilder.h"
#include "gui/GuiHarness.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwView.h"
#include "views/Pictures.h"

namespace {

using tarvo::CJwChildFrame;
using tarvo::CJwView;
namespace commands = tarvo::commands;

double Ms(const QElapsedTimer& since) { return since.nsecsElapsed() / 1e6; }

std::vector<CJwView*> GridViews(tarvo::CMainFrame& frame) {
  std::vector<CJwView*> views;
  for (QMdiSubWindow* window : frame.MdiArea().subWindowList(QMdiArea::CreationOrder)) {
    auto* child = qobject_cast<CJwChildFrame*>(window);
    if (child != nullptr && child->Options().gridCell >= 0) views.push_back(&child->View());
  }
  return views;
}

// Runs the event loop until every view has put the picture of its latest
// pass on the screen since the command (a view paints, and so asks for its
// pass, only once the loop has run).
bool WaitForAll(const std::vector<CJwView*>& views, const std::vector<int>& ended) {
  QElapsedTimer t;
  t.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    bool done = true;
    for (std::size_t i = 0; i < views.size(); ++i) done &= ended[i] > 0 && !views[i]->PassPending();
    if (done) return true;
    if (Ms(t) > 120000) return false;
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  tarvo::testing::GuiHarness h(folder.path());
  const QString drawings = folder.filePath("grid");
  QDir().mkpath(drawings);
  for (unsigned i = 0; i < 50; ++i) {
    tarvo::fixtures::WriteBytes(QStringLiteral("%1/plan-%2.jwc").arg(drawings).arg(i, 2, 10, QChar('0')).toStdString(),
                                tarvo::bench::GridDrawing(i));
  }
  if (!h.Start({}).run) return 1;
  h.Frame().resize(1900, 1300);
  h.Frame().show();
  tarvo::testing::ProcessEvents();
  if (!h.Frame().Bars().Workspace().Tree().SelectPath(drawings.toStdString())) return 1;

  h.Frame().OnCommand(32783);  // 5 x 5: page 0
  std::vector<CJwView*> views = GridViews(h.Frame());
  if (views.size() != 25) return 1;
  std::vector<int> ended(views.size(), 0);
  for (std::size_t i = 0; i < views.size(); ++i) {
    QObject::connect(views[i], &CJwView::PassEnded, [&ended, i] { ++ended[i]; });
  }
  if (!WaitForAll(views, ended)) return 1;
  const QSize cell = views[0]->size();
  const tarvo::BrowseList& list = h.Frame().Bars().Workspace().List().Browse();
  if (list.paths.size() != 50) return 1;

  std::vector<double> grid;
  for (int run = 0; run < runs; ++run) {
    std::fill(ended.begin(), ended.end(), 0);
    QElapsedTimer t;
    t.start();
    h.Frame().OnCommand(commands::kNextDocument);
    if (!WaitForAll(views, ended)) return 1;
    grid.push_back(Ms(t));
    if (list.page != 1) return 1;
    for (CJwView* view : views) {
      if (!view->Document().IsLoaded() || view->Picture().size() != cell) return 1;
    }
    // Back to page 0, not timed.
    std::fill(ended.begin(), ended.end(), 0);
    h.Frame().OnCommand(commands::kPreviousDocument);
    if (!WaitForAll(views, ended)) return 1;
  }

  // The baseline: page 1's drawings one after the other in one window of the cell's size.
  h.Frame().OnCommand(commands::kEditMode);
  tarvo::CJwDoc* single = h.app->OpenDrawingFile(list.paths[25]);
  if (single == nullptr) return 1;
  auto* window = static_cast<CJwChildFrame*>(h.Frame().MdiArea().currentSubWindow());
  window->resize(window->size() + cell - window->View().size());
  tarvo::testing::ProcessEvents();
  CJwView& view = window->View();
  if (!tarvo::test::WaitForPicture(view) || view.size() != cell) return 1;
  std::vector<double> sequential;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer t;
    t.start();
    for (std::size_t i = 25; i < 50; ++i) {
      if (!single->LoadFile(list.paths[i])) return 1;
      view.repaint();
      if (!tarvo::test::WaitForPicture(view)) return 1;
    }
    sequential.push_back(Ms(t));
  }

  const double gridBest = *std::min_element(grid.begin(), grid.end());
  const double sequentialBest = *std::min_element(sequential.begin(), sequential.end());
  std::printf("5 x 5 browse grid in the main frame, cells of %d x %d, a folder of 50 drawings of 30000 lines each\n",
              cell.width(), cell.height());
  std::printf("  page 1: next-page command to the last of 25 pictures %8.1f ms best, %.1f ms median of %d\n", gridBest,
              Median(grid), runs);
  std::printf("  baseline: the 25 drawings loaded and painted in turn %8.1f ms best, %.1f ms median of %d\n",
              sequentialBest, Median(sequential), runs);
  std::printf("  grid / baseline %.2f (goal <= 0.5), grid under 1 s: %s; %u hardware threads\n",
              gridBest / sequentialBest, gridBest < 1000 ? "yes" : "no", std::thread::hardware_concurrency());
  return 0;
}
