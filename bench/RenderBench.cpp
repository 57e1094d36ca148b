// Renders a generated A3 drawing of 300,000 lines (mostly solid, some
// dashed), 30,000 arcs, 3,000 texts and 3,000 points in screen mode into a
// 4000 x 2842 image and reports, in one run: each step of the pass (lines,
// arcs, texts, points), the whole pass, and as the baseline a plain QPainter
// loop drawing the same lines with a width-0 pen onto the same image. Then
// the drawing printed as one PDF sheet, and the whole pass onto a surface that
// draws nothing (the walk of the pass alone, without a device).
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <functional>

#include "BenchDrawings.h"
#include "core/printing/PrintSheet.h"
#include "core/render/NullSurface.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/IconvTextCodec.h"
#include "platform/PdfSurface.h"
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  tarvo::IconvTextCodec codec;
  tarvo::fixtures::DocumentHarness h(/*browse=*/true);
  if (!h.Load(tarvo::bench::RenderDrawing())) return 1;
  while (h.doc->SortLineOrderStep(-1) != 0) {
  }
  const tarvo::DrawingTables& full = h.doc->Drawing();
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  const tarvo::ScreenMapping screen = tarvo::ComputeScreenMapping(h.doc->FrameRect(), kWidth, kHeight);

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
          request = tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen);
          if (!lines) request.source.lineOrder.clear();
          request.source.drawing = std::move(kept);
          image.fill(Qt::black);
        },
        [&] {
          tarvo::RasterSurface surface(image, codec);
          surface.SetMapping(screen.mapping);
          tarvo::Render(request, surface, nullptr, nullptr);
        });
  };
  const double empty = pass(false, false, false, false);
  const double lines = pass(true, false, false, false) - empty;
  const double arcs = pass(false, true, false, false) - empty;
  const double texts = pass(false, false, true, false) - empty;
  const double points = pass(false, false, false, true) - empty;
  const double whole = pass(true, true, true, true);

  const double baseline = Time([&] { image.fill(Qt::black); },
                               [&] {
                                 QPainter p(&image);
                                 p.setPen(QPen(Qt::white, 0));
                                 const double s = screen.scale;
                                 for (std::int32_t i = 0; i < full.lines.size(); ++i) {
                                   const tarvo::JwLineRecord l = full.lines[i];
                                   p.drawLine(QPointF(l.x1 * s, (368 - l.y1) * s), QPointF(l.x2 * s, (368 - l.y2) * s));
                                 }
                               });

  tarvo::PrintSettings sheet;
  sheet.printWindow =
      tarvo::PrintWindowAround(h.doc->FrameRect(), {420, 297}, h.doc->UnitsPerMm(), h.doc->Display().OutZoom, 1, 1);
  const double pdf = Time([] {},
                          [&] {
                            QByteArray bytes;
                            QBuffer buffer(&bytes);
                            buffer.open(QIODevice::WriteOnly);
                            {
                              tarvo::DeviceSink sink(buffer);
                              tarvo::PdfSurface surface(sink, QPageSize(QPageSize::A3), QPageLayout::Landscape, codec);
                              tarvo::PrintSheet(h.doc->SnapshotForPass(), sheet, surface,
                                                {{420, 297}, h.doc->TenthMmPerUnit(), h.doc->UnitsPerMm()}, nullptr);
                            }
                          });

  tarvo::RenderRequest walk;
  const double nothing = Time([&] { walk = tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen); },
                              [&] {
                                tarvo::NullSurface surface;
                                surface.SetMapping(screen.mapping);
                                tarvo::Render(walk, surface, nullptr, nullptr);
                              });

  std::printf(
      "A3 drawing, 300000 lines (1 in 10 dashed), 30000 arcs, 3000 texts, 3000 points; %d x %d image; "
      "median of %d runs\n",
      kWidth, kHeight, kRuns);
  std::printf("baseline: QPainter loop, the same lines, width-0 pen: %8.1f ms\n", baseline * 1e3);
  std::printf("lines step:  %8.1f ms  (%.2f x the baseline; goal <= 0.33)\n", lines * 1e3, lines / baseline);
  std::printf("arcs step:   %8.1f ms\n", arcs * 1e3);
  std::printf("texts step:  %8.1f ms\n", texts * 1e3);
  std::printf("points step: %8.1f ms\n", points * 1e3);
  std::printf("whole pass:  %8.1f ms  (goal < 500 ms)\n", whole * 1e3);
  std::printf("one PDF sheet of it (print mode): %8.1f ms  (goal < 3000 ms)\n", pdf * 1e3);
  std::printf("whole pass onto a surface that draws nothing: %8.1f ms  (%.2f x the whole pass)\n", nothing * 1e3,
              nothing / whole);
  return 0;
}
