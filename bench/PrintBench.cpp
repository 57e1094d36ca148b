// Two parts, each compared with its baseline in the same run:
//
// 1. The print job's own cost, in this process: the generated A3 drawing of
//    300,000 lines (with 30,000 arcs, 3,000 texts and 3,000 points) printed
//    into a PDF in memory at 100 %: the whole frame on one sheet, and in a
//    print window of 4 x 4 sheets centred on it. Every sheet walks all
//    entities; those outside it must be rejected before any drawing call, so
//    that the 16 sheets cost at most 3 times the one. The one sheet again at
//    300 dpi shows what the device's resolution costs. The baseline is one
//    screen pass of the same drawing in a 1600 x 1131 window.
//
// 2. The desktop against tarvo-cli print: the drawing of 1,000,000 lines
//    printed into a PDF file, one process per measurement, each reading the
//    drawing, sorting its lines, laying out the frame on A3 landscape at 100 %
//    and writing the file: once through the desktop's job path (the one
//    command 57608 takes after its save dialog: the application's printer,
//    the job run with its progress host, the PDF writer, the safe write), and
//    once as tarvo-cli print (the baseline). Goal: the desktop at most 1.1 x.
//
//   tarvo-bench-print [--runs N]
//   tarvo-bench-print --desktop DRAWING OUT.pdf     one measured desktop job
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "BenchDrawings.h"
#include "MeasuredProcess.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrinterSettingsAccess.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "gui/printing/PrintLoop.h"
#include "platform/IconvTextCodec.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kRuns = 3;
constexpr int kPdfResolution = 1200;
constexpr std::size_t kJobLines = 1'000'000;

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

// The print job's own cost on the 300,000-line drawing.
void JobCost() {
  tarvo::IconvTextCodec codec;
  tarvo::fixtures::DocumentHarness h;
  if (!h.Load(tarvo::bench::RenderDrawing())) return;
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

  std::printf("1. the print job's own cost\n");
  std::printf("A3 drawing, 300000 lines, 30000 arcs, 3000 texts, 3000 points; median of %d runs\n", kRuns);
  std::printf("baseline: one screen pass, 1600 x 1131 window:   %8.1f ms\n", screenPass * 1e3);
  std::printf("PDF at %d dpi, 1 x 1 sheet  (%7zu kB): %8.1f ms  (%.2f x the screen pass)\n", kPdfResolution,
              oneBytes / 1024, one * 1e3, one / screenPass);
  std::printf("PDF at %d dpi, 4 x 4 sheets (%7zu kB): %8.1f ms  (%.2f x one sheet; goal <= 3)\n", kPdfResolution,
              sixteenBytes / 1024, sixteen * 1e3, sixteen / one);
  std::printf("PDF at 300 dpi, 1 x 1 sheet  (%7zu kB): %8.1f ms\n", pdfBytes / 1024, one300 * 1e3);
}

// One desktop job in this process: the drawing opened, its lines sorted as
// its window sorts them, the frame laid out on the application's printer (A3
// landscape after start-up) at 100 %, and the job into the file.
int DesktopJob(const std::string& drawing, const std::string& out) {
  tarvo::fixtures::DocumentHarness h;
  tarvo::CJwDoc& doc = *h.doc;
  if (!doc.LoadFile(drawing)) return 1;
  while (doc.SortLineOrderStep(-1) != 0) {
  }
  tarvo::IconvTextCodec codec;
  tarvo::ApplicationPrinter printer;
  tarvo::SetStartupPaper(printer.Device(), h.prompts);
  doc.Display().OutZoom = 100 * 0.01;
  doc.Display().PrintRect = tarvo::kFrameRange;
  tarvo::ComputePrintWindow(doc, printer.PrintableSize().GetPrintableSize());
  const tarvo::PrintLoopServices services{&printer, &h.prompts, &codec, {}};
  const auto result = tarvo::PrintDocumentToFile(doc, services, QString::fromStdString(out), nullptr).result;
  return result == tarvo::PrintLoopResult::Printed ? 0 : 1;
}

void Report(const char* what, const tarvo::bench::Measured& m, const tarvo::bench::Measured* baseline) {
  if (m.seconds < 0) {
    std::printf("  %-40s FAILED\n", what);
    return;
  }
  std::printf("  %-40s %8.3f s  peak %7.1f MiB  file %7.1f MiB", what, m.seconds, m.peakMiB, m.fileMiB);
  if (baseline != nullptr && baseline->seconds > 0) std::printf("  %.2f x", m.seconds / baseline->seconds);
  std::printf("\n");
}

bool SameBytes(const std::string& a, const std::string& b) {
  QFile x(QString::fromStdString(a)), y(QString::fromStdString(b));
  return x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly) && x.readAll() == y.readAll();
}

// The desktop's job path against tarvo-cli print on the 1,000,000-line drawing.
void DesktopAgainstTool(const fs::path& self, int runs) {
  const fs::path folder = fs::temp_directory_path() / ("tarvo-bench-print-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string drawing = (folder / "drawing.jwc").string();
  tarvo::fixtures::WriteBytes(drawing, tarvo::bench::ScaledDrawing(kJobLines));
  const std::string desktopPdf = (folder / "desktop.pdf").string(), cliPdf = (folder / "cli.pdf").string();
  const std::string cli = (self.parent_path() / "tarvo-cli").string();
  const tarvo::bench::Measured tool =
      tarvo::bench::MedianOf({cli, "print", drawing, "-o", cliPdf, "--range", "frame", "--zoom", "100", "--paper", "A3",
                              "--orientation", "landscape"},
                             cliPdf, runs);
  const tarvo::bench::Measured desktop =
      tarvo::bench::MedianOf({self.string(), "--desktop", drawing, desktopPdf}, desktopPdf, runs);
  std::printf("\n2. the desktop's job path against tarvo-cli print\n");
  std::printf("%zu lines, %zu arcs, %zu texts, %zu points; one process per run; median of %d runs\n", kJobLines,
              kJobLines / 10, kJobLines / 100, kJobLines / 100, runs);
  Report("tarvo-cli print (baseline)", tool, nullptr);
  Report("the desktop's job path (57608 to a file)", desktop, &tool);
  if (tool.seconds > 0 && desktop.seconds > 0) {
    std::printf("  goal: the desktop <= 1.1 x tarvo-cli print: %.2f x; the same PDF bytes: %s\n",
                desktop.seconds / tool.seconds, SameBytes(desktopPdf, cliPdf) ? "yes" : "NO");
  }
  fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && std::string(argv[1]) == "--desktop") {
    QApplication app(argc, argv);
    return DesktopJob(argv[2], argv[3]);
  }
  int runs = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
  }
  QApplication app(argc, argv);
  JobCost();
  DesktopAgainstTool(fs::absolute(argv[0]), runs);
  return 0;
}
