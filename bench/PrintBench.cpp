// Prints the generated A3 drawing of 300,000 lines (with 30,000 arcs, 3,000
// texts and 3,000 points) to a PDF in memory, as tarvo-cli print and the
// print loop do, at 100 %: the whole frame on one sheet, and in a print
// window of 4 x 4 sheets centred on it. Every sheet walks all entities; those
// outside it must be rejected before any drawing call, so that the 16 sheets
// cost at most 3 times the one. The one sheet again at 300 dpi shows what the
// device's resolution costs.
// The baseline is one screen pass of the same drawing in a 1600 x 1131
// window, in the same run.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "BenchDrawings.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintRange.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "platform/IconvTextCodec.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 3;
constexpr int kPdfResolution = 1200;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Time(const std::function<void()>& f) {
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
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
  tarvo::fixtures::DocumentHarness h;
  if (!h.Load(tarvo::bench::RenderDrawing())) return 1;
  while (h.doc->SortLineOrderStep(-1) != 0) {
  }
  const tarvo::PrintableSize a3{420, 297};

  QImage window(1600, 1131, QImage::Format_RGB32);
  const tarvo::ScreenMapping screen = tarvo::ComputeScreenMapping(h.doc->FrameRect(), window.width(), window.height());
  const double screenPass = Time([&] {
    window.fill(Qt::black);
    tarvo::RasterSurface surface(window, codec);
    surface.SetMapping(screen.mapping);
    tarvo::Render(tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen), surface, nullptr, nullptr);
  });

  // The frame over across x across sheets at zoom, into one PDF.
  std::size_t pdfBytes = 0;
  auto print = [&](int across, double zoom, int resolution) {
    h.doc->Display().OutZoom = zoom;
    h.doc->Printing().sheetsAcross = h.doc->Printing().sheetsDown = across;
    h.doc->Display().PrintRect = tarvo::kFrameRange;
    tarvo::ComputePrintWindow(*h.doc, a3);
    return Time([&] {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      {
        tarvo::PdfSurface surface(buffer, QPageSize(QPageSize::A3), QPageLayout::Landscape, codec, resolution);
        tarvo::DocumentPrintJob job(*h.doc, a3);
        for (int n = 1; n <= job.PageTotal(); ++n) {
          if (n > 1) surface.NewPage();
          job.PrintPage(n, surface, nullptr);
        }
      }
      pdfBytes = static_cast<std::size_t>(bytes.size());
    });
  };
  const double one = print(1, 1, kPdfResolution);
  const std::size_t oneBytes = pdfBytes;
  const double sixteen = print(4, 1, kPdfResolution);
  const std::size_t sixteenBytes = pdfBytes;
  const double one300 = print(1, 1, 300);

  std::printf("A3 drawing, 300000 lines, 30000 arcs, 3000 texts, 3000 points; median of %d runs\n", kRuns);
  std::printf("baseline: one screen pass, 1600 x 1131 window:   %8.1f ms\n", screenPass * 1e3);
  std::printf("PDF at %d dpi, 1 x 1 sheet  (%7zu kB): %8.1f ms  (%.2f x the screen pass)\n", kPdfResolution,
              oneBytes / 1024, one * 1e3, one / screenPass);
  std::printf("PDF at %d dpi, 4 x 4 sheets (%7zu kB): %8.1f ms  (%.2f x one sheet; goal <= 3)\n", kPdfResolution,
              sixteenBytes / 1024, sixteen * 1e3, sixteen / one);
  std::printf("PDF at 300 dpi, 1 x 1 sheet  (%7zu kB): %8.1f ms\n", pdfBytes / 1024, one300 * 1e3);
  return 0;
}
