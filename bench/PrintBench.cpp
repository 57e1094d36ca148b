// Prints the generated A3 drawing of 300,000 lines (with 30,000 arcs, 3,000
// texts and 3,000 points) to a PDF in memory, as tarvo-cli print and the
// print loop do, at 100 %: the whole frame on one sheet, and in a print
// window of 4 x 4 sheets centred on it. Every sheet walks all entities; those
// outside it must be rejected before any drawing call, so that the 16 sheets
// cost at most 3 times the one. The one sheet again at 300 dpi shows what the
// device's resolution costs.
// The baseline is one screen pass of the same drawing in a 1600 x 1131
// window, in the same run.
// Then the fonts: the drawing at 1,000,000 lines with 10,000 texts of kanji,
// its five text kinds in the four MS faces, so that each of the PDF's five
// fonts keeps the 2,965 kanji of JIS level 1, printed on one sheet (the
// baseline), and the five fonts cut alone by HarfBuzz's subsetter, as the
// PDF writer cuts them.
#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

#include "BenchDrawings.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintRange.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "platform/FontSubset.h"
#include "platform/FontSubstitution.h"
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

  std::printf("A3 drawing, 300000 lines, 30000 arcs, 3000 texts, 3000 points; median of %d runs\n", kRuns);
  std::printf("baseline: one screen pass, 1600 x 1131 window:   %8.1f ms\n", screenPass * 1e3);
  std::printf("PDF at %d dpi, 1 x 1 sheet  (%7zu kB): %8.1f ms  (%.2f x the screen pass)\n", kPdfResolution,
              oneBytes / 1024, one * 1e3, one / screenPass);
  std::printf("PDF at %d dpi, 4 x 4 sheets (%7zu kB): %8.1f ms  (%.2f x one sheet; goal <= 3)\n", kPdfResolution,
              sixteenBytes / 1024, sixteen * 1e3, sixteen / one);
  std::printf("PDF at 300 dpi, 1 x 1 sheet  (%7zu kB): %8.1f ms\n", pdfBytes / 1024, one300 * 1e3);

  tarvo::fixtures::DocumentHarness j;
  if (!j.Load(tarvo::bench::JapaneseTextDrawing(1'000'000))) return 1;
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
      "\nA3 drawing, 1000000 lines, 100000 arcs, 10000 texts of 8 kanji in 5 fonts, 10000 points; median of %d runs\n",
      kRuns);
  std::printf("baseline: PDF at %d dpi, 1 x 1 sheet (%7zu kB): %8.1f ms\n", kPdfResolution, kanjiPdfBytes / 1024,
              kanjiPdf * 1e3);
  std::printf("its 5 fonts of %lld glyphs cut alone (%5zu kB): %8.1f ms  (%.3f x the PDF)\n", kanji.size() + 1,
              fontBytes / 1024, fontsAlone * 1e3, fontsAlone / kanjiPdf);
  return 0;
}
