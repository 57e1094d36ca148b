// Three parts, each compared with its baseline in the same run:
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
// 2. The fonts: the drawing at 1,000,000 lines with 10,000 texts of kanji,
//    its five text kinds in the four MS faces, so that each of the PDF's five
//    fonts keeps the 2,965 kanji of JIS level 1, printed on one sheet (the
//    baseline), and the five fonts cut alone by HarfBuzz's subsetter, as the
//    PDF writer cuts them.
//
// 3. The desktop against tarvo-cli print: the drawing of 1,000,000 lines
//    printed into a PDF file, one process per measurement, each reading the
//    drawing, sorting its lines, laying out the frame on A3 landscape at 100 %
//    and writing the file: once through the desktop's job path (the one
//    command kFilePrintDirect takes after its save dialog: the application's printer,
//    the job run with its progress host, the PDF writer, the safe write), and
//    once as tarvo-cli print (the baseline). Goal: the desktop at most 1.1 x.
//
//   tarvo-bench-print [--runs N]
//   tarvo-bench-print --desktop DRAWING OUT.pdf     one measured desktop job
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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
#include "platform/FontSubset.h"
#include "platform/FontSubstitution.h"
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
  const tarvo::ScreenMapping screen =
      tarvo::ComputeScreenMapping(h.doc->Drawing().FrameRect(), window.width(), window.height());
  const double screenPass = Time([&] {
    window.fill(Qt::black);
    tarvo::RasterSurface surface(window, codec);
    surface.SetMapping(screen.mapping);
    tarvo::Render(tarvo::MakeScreenRequest(h.doc->SnapshotForPass(), screen), surface, nullptr, nullptr);
  });

  // The frame of doc over across x across sheets at zoom, into one PDF.
  std::size_t pdfBytes = 0;
  auto printOnce = [&](tarvo::CJwDoc& doc, int resolution) {
    const auto start = Clock::now();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
      tarvo::PdfSurface surface(buffer, QPageSize(QPageSize::A3), QPageLayout::Landscape, codec, resolution);
      tarvo::DocumentPrintJob job(doc, a3);
      for (int n = 1; n <= job.PageTotal(); ++n) {
        if (n > 1) surface.NewPage();
        job.PrintPage(n, surface, nullptr);
      }
    }
    pdfBytes = static_cast<std::size_t>(bytes.size());
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  auto setSheets = [&](tarvo::CJwDoc& doc, int across, double zoom) {
    doc.Display().OutZoom = zoom;
    doc.Printing().sheetsAcross = doc.Printing().sheetsDown = across;
    doc.Display().PrintRect = tarvo::kFrameRange;
    tarvo::ComputePrintWindow(doc, a3);
  };
  auto print = [&](int across, double zoom, int resolution) {
    setSheets(*h.doc, across, zoom);
    return Time([&] { printOnce(*h.doc, resolution); });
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

  tarvo::fixtures::DocumentHarness j;
  if (!j.Load(tarvo::bench::JapaneseTextDrawing(1'000'000))) return;
  while (j.doc->SortLineOrderStep(-1) != 0) {
  }
  const char* faces[] = {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐ明朝", "ＭＳ Ｐゴシック", "ＭＳ 明朝"};
  for (std::size_t kind = 0; kind < std::size(faces); ++kind) {
    auto& name = j.doc->Display().FontName[kind];
    name.fill(0);
    const std::string face = codec.FromUtf8(faces[kind]);
    std::memcpy(name.data(), face.data(), std::min(face.size(), name.size() - 1));
  }
  setSheets(*j.doc, 1, 1);
  const double kanjiPdf = Time([&] { printOnce(*j.doc, kPdfResolution); });
  const std::size_t kanjiPdfBytes = pdfBytes;

  // The five fonts alone: each face at its size, the kanji's glyphs in the order the texts use them.
  QString kanji;
  for (const std::string& sjis : tarvo::bench::JisLevel1Kanji()) kanji += QString::fromStdString(codec.ToUtf8(sjis));
  std::vector<QRawFont> fonts;
  for (std::size_t kind = 0; kind < std::size(faces); ++kind) {
    QFont font;
    font.setFamilies({tarvo::SubstituteFace(QString::fromUtf8(faces[kind])).family});
    font.setPixelSize(static_cast<int>(20 + 5 * kind));
    fonts.push_back(QRawFont::fromFont(font));
  }
  auto glyphsOf = [&](const QRawFont& font) {
    std::vector<std::uint16_t> glyphs{0};
    for (const quint32 g : font.glyphIndexesForString(kanji)) glyphs.push_back(static_cast<std::uint16_t>(g));
    return glyphs;
  };
  std::size_t fontBytes = 0;
  const double fontsAlone = Time([&] {
    fontBytes = 0;
    for (const QRawFont& font : fonts) {
      const auto subset = tarvo::SubsetFont([&](const char* tag) { return font.fontTable(tag); }, glyphsOf(font));
      fontBytes += subset ? static_cast<std::size_t>(subset->font.size()) : 0;
    }
  });

  std::printf(
      "\n2. the fonts\nA3 drawing, 1000000 lines, 100000 arcs, 10000 texts of 8 kanji in 5 fonts, 10000 points; median "
      "of %d runs\n",
      kRuns);
  std::printf("baseline: PDF at %d dpi, 1 x 1 sheet (%7zu kB): %8.1f ms\n", kPdfResolution, kanjiPdfBytes / 1024,
              kanjiPdf * 1e3);
  std::printf("its 5 fonts of %lld glyphs cut alone (%5zu kB): %8.1f ms  (%.3f x the PDF)\n", kanji.size() + 1,
              fontBytes / 1024, fontsAlone * 1e3, fontsAlone / kanjiPdf);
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
  std::printf("\n3. the desktop's job path against tarvo-cli print\n");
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
