// Renders the A3 benchmark drawing of 300,000 lines (mostly solid, some
// dashed), 30,000 arcs, 3,000 texts and 3,000 points in screen mode into a
// 4000 x 2842 image and reports, in one run: each step of the pass (lines,
// arcs, texts, points) and the whole pass, against the floors of the same
// pictures: a plain Bresenham loop writing the lines' pixels (transform and
// clipping included) and a plain midpoint loop writing the outline pixels of
// every arc's whole ellipse; a plain QPainter loop drawing the lines with a
// width-0 pen; and the walk of the pass onto a surface that draws nothing.
// Then the band pass against one surface for every benchmark drawing.
//
//   tarvo-bench-render                  run everything (medians of 5 runs)
//   tarvo-bench-render --checksum FILE  print a checksum of the whole pass's
//                                       pixels for a drawing, to compare builds
//   tarvo-bench-render --bands          only the band pass against one surface
//                                       for every benchmark drawing
//   tarvo-bench-render --repeat STEP N  only that step (lines, arcs, texts,
//                                       points, all, or all on several cores:
//                                       parallel) N times, for a profiler
//   tarvo-bench-render --line-order N   the whole pass of the benchmark drawing
//                                       at N lines in a 1600 x 1131 view, its
//                                       lines in file order (as the first pass
//                                       after loading draws them) against the
//                                       longest-first order of later passes,
//                                       and that order with the line records
//                                       stored in it (no reading out of turn)
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchDrawings.h"
#include "PlainRaster.h"
#include "core/render/NullSurface.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/IconvTextCodec.h"
#include "platform/ParallelRasterSurface.h"
#include "platform/RasterSurface.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 4000, kHeight = 2842, kRuns = 5;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Median of kRuns runs of f, each after prepare.
double Time(const std::function<void()>& prepare, const std::function<void()>& f) {
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
    prepare();
    const auto start = Clock::now();
    f();
    runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  return Median(runs);
}

int Checksum(const char* path) {
  tarvo::IconvTextCodec codec;
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  if (!h.doc->LoadFile(path)) return 1;
  while (h.doc->SortLineOrderStep(-1) != 0) {
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  const tarvo::ScreenMapping screen = tarvo::ComputeScreenMapping(h.doc->Drawing().FrameRect(), kWidth, kHeight);
  {
    tarvo::RasterSurface surface(image, codec);
    surface.SetMapping(screen.mapping);
    tarvo::Render(tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen), surface, nullptr, nullptr);
  }
  const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  std::printf("%s\n", QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex().constData());
  return 0;
}

// The pass in file order against the pass in the sorted order, onto a surface
// that draws nothing, one raster surface and the band surface.
int LineOrderCost(std::size_t lines) {
  constexpr int kViewWidth = 1600, kViewHeight = 1131;
  tarvo::IconvTextCodec codec;
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  if (lines == 0 || !h.Load(tarvo::bench::ScaledDrawing(lines))) return 1;
  const tarvo::ScreenMapping screen =
      tarvo::ComputeScreenMapping(h.doc->Drawing().FrameRect(), kViewWidth, kViewHeight);
  const tarvo::RenderRequest fileOrder = tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen);
  while (h.doc->SortLineOrderStep(-1) != 0) {
  }
  const tarvo::RenderRequest sorted = tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen);
  // The same drawing with its line records stored in the sorted order, drawn
  // in file order: the same lines in the same order, read one after another.
  tarvo::fixtures::DrawingFields fields = tarvo::bench::ScaledDrawingFields(lines);
  std::vector<tarvo::fixtures::LineFields> storedSorted;
  storedSorted.reserve(fields.entities.lines.size());
  for (const std::int32_t index : *sorted.source.lineOrder) storedSorted.push_back(fields.entities.lines[index]);
  fields.entities.lines = std::move(storedSorted);
  tarvo::fixtures::DocumentHarness rearranged(/*browse=*/true);
  if (!rearranged.Load(tarvo::fixtures::BuildDrawing(fields))) return 1;
  const tarvo::RenderRequest sortedStored = tarvo::MakeScreenRequest(rearranged.doc->SnapshotForPass(), screen);
  QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
  std::printf("the benchmark drawing at %zu lines, whole pass in a %d x %d view; median of %d runs\n", lines,
              kViewWidth, kViewHeight, kRuns);
  const struct {
    const char* name;
    std::function<std::unique_ptr<tarvo::Surface>()> make;
  } surfaces[] = {
      {"a surface that draws nothing", [] { return std::make_unique<tarvo::NullSurface>(); }},
      {"one raster surface", [&] { return std::make_unique<tarvo::RasterSurface>(image, codec); }},
      {"the bands", [&] { return std::make_unique<tarvo::ParallelRasterSurface>(image, codec); }},
  };
  for (const auto& surface : surfaces) {
    const auto time = [&](const tarvo::RenderRequest& request) {
      return Time([&] { image.fill(Qt::black); },
                  [&] {
                    const std::unique_ptr<tarvo::Surface> drawn = surface.make();
                    drawn->SetMapping(screen.mapping);
                    tarvo::Render(request, *drawn, nullptr, nullptr);
                  });
    };
    const double first = time(fileOrder), later = time(sorted), stored = time(sortedStored);
    std::printf(
        "  onto %-30s file order %8.1f ms, longest first %8.1f ms: %.2f x; longest first with the records stored in "
        "that order %8.1f ms: %.2f x\n",
        surface.name, first * 1e3, later * 1e3, later / first, stored * 1e3, stored / first);
  }
  return 0;
}

// The band pass against one surface, for every benchmark drawing, each the
// whole paper at kWidth x kHeight in screen mode, its line order sorted.
void BandsAgainstOne(const tarvo::TextCodec& codec) {
  struct Named {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Named drawings[] = {{"typical (20000 lines)", tarvo::bench::TypicalDrawing()},
                            {"grid cell (30000 lines)", tarvo::bench::GridDrawing(1)},
                            {"render (300000 lines)", tarvo::bench::RenderDrawing()},
                            {"Japanese texts (300000 lines)", tarvo::bench::JapaneseTextDrawing(300'000)},
                            {"loader (1000000 lines)", tarvo::bench::LoaderDrawing()},
                            {"scaled 3000000 lines", tarvo::bench::ScaledDrawing(3'000'000)}};
  std::printf("band pass against one surface, %d x %d, whole paper, median of %d runs:\n", kWidth, kHeight, kRuns);
  for (const Named& drawing : drawings) {
    tarvo::fixtures::DocumentHarness h(/*browse=*/true);
    if (!h.Load(drawing.bytes)) std::exit(1);
    while (h.doc->SortLineOrderStep(-1) != 0) {
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const tarvo::ScreenMapping screen = tarvo::ComputeScreenMapping(h.doc->Drawing().FrameRect(), kWidth, kHeight);
    const tarvo::RenderRequest request = tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen);
    const double one = Time([&] { image.fill(Qt::black); },
                            [&] {
                              tarvo::RasterSurface surface(image, codec);
                              surface.SetMapping(screen.mapping);
                              tarvo::Render(request, surface, nullptr, nullptr);
                            });
    const QImage onOne = image.copy();
    int bands = 0;
    const double banded = Time([&] { image.fill(Qt::black); },
                               [&] {
                                 tarvo::ParallelRasterSurface surface(image, codec);
                                 bands = surface.Bands();
                                 surface.SetMapping(screen.mapping);
                                 tarvo::Render(request, surface, nullptr, nullptr);
                                 surface.Finish();
                               });
    std::printf("  %-30s one surface %8.1f ms, %d bands %8.1f ms: %.2f x (goal <= 0.4, never > 1)%s\n", drawing.name,
                one * 1e3, bands, banded * 1e3, banded / one,
                image == onOne ? "" : "  PIXELS DIFFER from the pass on one");
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--checksum") return Checksum(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--line-order") return LineOrderCost(std::strtoull(argv[2], nullptr, 10));
  tarvo::IconvTextCodec codec;
  if (argc == 2 && std::string(argv[1]) == "--bands") {
    BandsAgainstOne(codec);
    return 0;
  }
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  if (!h.Load(tarvo::bench::RenderDrawing())) return 1;
  while (h.doc->SortLineOrderStep(-1) != 0) {
  }
  const tarvo::DrawingTables& full = h.doc->Drawing().Tables();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const tarvo::ScreenMapping screen = tarvo::ComputeScreenMapping(h.doc->Drawing().FrameRect(), kWidth, kHeight);
  const tarvo::RenderRequest whole = tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen);

  // One pass with only the named table kept: the time of that step alone.
  auto pass = [&](bool lines, bool arcs, bool texts, bool points) {
    tarvo::RenderRequest request;
    return Time(
        [&] {
          auto kept = std::make_shared<tarvo::DrawingTables>(full);
          if (!lines) kept->lines = {};
          if (!arcs) kept->arcs = {};
          if (!texts) kept->texts = {};
          if (!points) kept->points = {};
          request = whole;
          if (!lines) request.source.lineOrder = nullptr;
          request.source.drawing = std::move(kept);
          image.fill(Qt::black);
        },
        [&] {
          tarvo::RasterSurface surface(image, codec);
          surface.SetMapping(screen.mapping);
          tarvo::Render(request, surface, nullptr, nullptr);
        });
  };
  if (argc == 4 && std::string(argv[1]) == "--repeat") {
    const std::string step = argv[2];
    const bool all = step == "all";
    for (int i = 0; i < std::atoi(argv[3]) && step == "parallel"; ++i) {
      tarvo::ParallelRasterSurface surface(image, codec);
      surface.SetMapping(screen.mapping);
      tarvo::Render(whole, surface, nullptr, nullptr);
    }
    for (int i = 0; i < std::atoi(argv[3]) && step != "parallel"; ++i) {
      pass(all || step == "lines", all || step == "arcs", all || step == "texts", all || step == "points");
    }
    return 0;
  }
  const double empty = pass(false, false, false, false);
  const double lines = pass(true, false, false, false) - empty;
  const double arcs = pass(false, true, false, false) - empty;
  const double texts = pass(false, false, true, false) - empty;
  const double points = pass(false, false, false, true) - empty;
  const double wholePass = pass(true, true, true, true);
  const QImage onOne = image.copy();
  int bands = 0;
  std::vector<double> calling;  // the pass's own thread, until its last call
  const double parallelPass = Time([&] { image.fill(Qt::black); },
                                   [&] {
                                     const auto start = Clock::now();
                                     tarvo::ParallelRasterSurface surface(image, codec);
                                     bands = surface.Bands();
                                     surface.SetMapping(screen.mapping);
                                     tarvo::Render(whole, surface, nullptr, nullptr);
                                     calling.push_back(std::chrono::duration<double>(Clock::now() - start).count());
                                     surface.Finish();
                                   });

  const bool samePixels = image == onOne;
  const tarvo::bench::DeviceMap map = tarvo::bench::MapOf(screen);
  const double plainLines =
      Time([&] { image.fill(Qt::black); }, [&] { tarvo::bench::PlainLines(image, full, whole.clipWindow, map); });
  const double plainArcs =
      Time([&] { image.fill(Qt::black); }, [&] { tarvo::bench::PlainArcOutlines(image, full, map); });
  const double painterLines = Time([&] { image.fill(Qt::black); },
                                   [&] {
                                     QPainter p(&image);
                                     p.setPen(QPen(Qt::white, 0));
                                     for (std::int32_t i = 0; i < full.lines.size(); ++i) {
                                       const tarvo::JwLineRecord l = full.lines[i];
                                       p.drawLine(QPointF(map.X(l.x1), map.Y(l.y1)), QPointF(map.X(l.x2), map.Y(l.y2)));
                                     }
                                   });
  const double nothing = Time([] {},
                              [&] {
                                tarvo::NullSurface surface;
                                surface.SetMapping(screen.mapping);
                                tarvo::Render(whole, surface, nullptr, nullptr);
                              });

  std::printf(
      "A3 drawing, 300000 lines (1 in 10 dashed), 30000 arcs, 3000 texts, 3000 points; %d x %d image; "
      "median of %d runs\n",
      kWidth, kHeight, kRuns);
  std::printf("floor of the lines: a plain Bresenham loop:        %8.1f ms\n", plainLines * 1e3);
  std::printf("floor of the arcs: outline pixels, midpoint loop:  %8.1f ms\n", plainArcs * 1e3);
  std::printf("a plain QPainter loop, the same lines, width-0 pen: %7.1f ms\n", painterLines * 1e3);
  std::printf("lines step:  %8.1f ms  (%.2f x the Bresenham loop; goal <= 1)\n", lines * 1e3, lines / plainLines);
  std::printf("arcs step:   %8.1f ms  (%.2f x the outline loop)\n", arcs * 1e3, arcs / plainArcs);
  std::printf("texts step:  %8.1f ms\n", texts * 1e3);
  std::printf("points step: %8.1f ms\n", points * 1e3);
  std::printf("whole pass:  %8.1f ms  (%.2f x the two floors together)\n", wholePass * 1e3,
              wholePass / (plainLines + plainArcs));
  std::printf("whole pass on %d cores: %8.1f ms  (goal < 300 ms; %.2f x the pass on one); its calls %.1f ms; %s\n",
              bands, parallelPass * 1e3, parallelPass / wholePass, Median(calling) * 1e3,
              samePixels ? "the same pixels as on one" : "PIXELS DIFFER from the pass on one");
  std::printf("whole pass onto a surface that draws nothing: %8.1f ms  (%.2f x the whole pass)\n", nothing * 1e3,
              nothing / wholePass);
  BandsAgainstOne(codec);
  return 0;
}
