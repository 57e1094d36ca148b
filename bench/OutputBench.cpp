// Times the pictures tarvo-cli writes of the benchmark drawing at 300,000 and
// 1,000,000 lines, one process per measurement (its wall time, and its peak
// memory as the system counts it), side by side with their baselines in the
// same run:
//   PDF (one printed sheet): tarvo-cli; the same writer without compression;
//     a plain QPainter loop drawing the same entities onto Qt's PDF writer.
//   PNG (4000 x 2842 screen picture): tarvo-cli at its default level; the
//     same picture stored uncompressed (--png-level 0); the same picture saved
//     by Qt's PNG writer at its default level.
//   SVG (one printed sheet): tarvo-cli; a plain QPainter loop onto Qt's SVG
//     generator (the 300,000-line drawing only: at 1,000,000 it needs gigabytes).
//   The texts' share of tarvo-cli's PDF and SVG: the same drawing without its
//     texts, and what the texts add to the time.
// Medians of --runs runs (default 5). The drawings are made first.
//
//   tarvo-bench-output [--runs N] [--only 300000|1000000]
//   tarvo-bench-output --child MODE DRAWING OUT     one measured process
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDrawings.h"
#include "MeasuredProcess.h"
#include "core/printing/PrintSheet.h"
#include "core/render/RenderPass.h"
#include "core/render/ScreenMapping.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/IconvTextCodec.h"
#include "platform/PdfSurface.h"
#include "platform/PngWriter.h"
#include "platform/RasterSurface.h"
#include "platform/SafeFileWrite.h"

namespace {

namespace fs = std::filesystem;
using tarvo::bench::Measured;
using tarvo::bench::MedianOf;
constexpr int kScreenWidth = 4000, kScreenHeight = 2842;
constexpr int kPrintDpi = 300;

// ---- the measured processes ------------------------------------------------

struct LoadedDrawing {
  tarvo::fixtures::DocumentHarness harness{/*browse=*/true};
  tarvo::PrintableSize paper;
};

bool Load(LoadedDrawing& d, const std::string& path) {
  if (!d.harness.doc->LoadFile(path)) return false;
  const tarvo::DrawingWindow& f = d.harness.doc->Drawing().FrameRect();
  d.paper = {(f.xmax - f.xmin) / d.harness.doc->Drawing().UnitsPerMm(),
             (f.ymax - f.ymin) / d.harness.doc->Drawing().UnitsPerMm()};
  return true;
}

// Our PDF writer onto the file, compressed at level (0: not at all).
int ChildPdf(const std::string& in, const std::string& out, int level) {
  LoadedDrawing d;
  if (!Load(d, in)) return 1;
  tarvo::IconvTextCodec codec;
  tarvo::SafeFileStream file(out);
  {
    tarvo::PdfSurface surface(file, QPageSize(QSizeF(d.paper.widthMm, d.paper.heightMm), QPageSize::Millimeter),
                              QPageLayout::Portrait, codec, kPrintDpi, level);
    tarvo::PrintSettings sheet;
    tarvo::CJwDoc& doc = *d.harness.doc;
    sheet.printWindow = tarvo::PrintWindowAround(doc.Drawing().FrameRect(), d.paper, doc.Drawing().UnitsPerMm(),
                                                 doc.Display().OutZoom, 1, 1);
    tarvo::PrintSheet(doc.SnapshotForPass(), sheet, surface,
                      {d.paper, doc.Drawing().TenthMmPerUnit(), doc.Drawing().UnitsPerMm()}, nullptr);
    if (!surface.Finish()) return 1;
  }
  return file.Commit().Written() ? 0 : 1;
}

// The entities drawn with plain QPainter calls at the printed size: lines as
// lines, arcs and ellipses through the painter's own arcs, texts as text.
void DrawWithPainter(QPainter& painter, const tarvo::DrawingTables& t, double devicePerUnit, double height) {
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  const auto at = [&](double x, double y) { return QPointF(x * devicePerUnit, height - y * devicePerUnit); };
  for (std::int32_t i = 0; i < t.lines.size(); ++i) {
    const tarvo::JwLineRecord l = t.lines[i];
    painter.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
  }
  constexpr double kDegreesPerUnit = 1.0 / 65536;
  for (std::int32_t i = 0; i < t.arcs.size(); ++i) {
    const tarvo::JwArcRecord a = t.arcs[i];
    const double rx = a.radius * devicePerUnit;
    const double ry = rx * std::min(1.0, a.flatness / 10000.0);
    painter.save();
    painter.translate(at(a.cx, a.cy));
    painter.rotate(-a.tiltAngle * kDegreesPerUnit);
    const QRectF box(-rx, -ry, 2 * rx, 2 * ry);
    if (a.startAngle == a.endAngle) {
      painter.drawEllipse(box);
    } else {
      const double sweep = std::fmod((a.endAngle - a.startAngle) * kDegreesPerUnit + 360, 360);
      painter.drawArc(box, static_cast<int>(a.startAngle * kDegreesPerUnit * 16), static_cast<int>(sweep * 16));
    }
    painter.restore();
  }
  QFont font;
  font.setFamilies({QStringLiteral("IPAMincho")});
  font.setPixelSize(static_cast<int>(3 * devicePerUnit));
  painter.setFont(font);
  for (std::int32_t i = 0; i < t.texts.size(); ++i) {
    const tarvo::JwTextRecord text = t.texts[i];
    painter.drawText(at(text.x1, text.y1), QString::fromLatin1(t.StringOf(text).value_or("").data()));
  }
  painter.setBrush(Qt::black);
  for (std::int32_t i = 0; i < t.points.size(); ++i) {
    const tarvo::JwPointRecord p = t.points[i];
    painter.drawEllipse(at(p.x, p.y), 2.0, 2.0);
  }
}

int ChildQtVector(const std::string& in, const std::string& out, bool pdf) {
  LoadedDrawing d;
  if (!Load(d, in)) return 1;
  const double devicePerUnit = kPrintDpi / 25.4 / d.harness.doc->Drawing().UnitsPerMm();
  const double height = d.paper.heightMm / 25.4 * kPrintDpi;
  if (pdf) {
    QPdfWriter writer(QString::fromStdString(out));
    writer.setResolution(kPrintDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(d.paper.widthMm, d.paper.heightMm), QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    DrawWithPainter(painter, d.harness.doc->Drawing().Tables(), devicePerUnit, height);
    return painter.end() ? 0 : 1;
  }
  QSvgGenerator generator;
  generator.setFileName(QString::fromStdString(out));
  generator.setResolution(kPrintDpi);
  generator.setSize(QSize(static_cast<int>(d.paper.widthMm / 25.4 * kPrintDpi), static_cast<int>(height)));
  QPainter painter(&generator);
  DrawWithPainter(painter, d.harness.doc->Drawing().Tables(), devicePerUnit, height);
  return painter.end() ? 0 : 1;
}

// The screen picture saved by Qt's PNG writer at its default level, as
// tarvo-cli did before it had a writer of its own.
int ChildQtPng(const std::string& in, const std::string& out) {
  LoadedDrawing d;
  if (!Load(d, in)) return 1;
  tarvo::IconvTextCodec codec;
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  const tarvo::ScreenMapping screen =
      tarvo::ComputeScreenMapping(d.harness.doc->ViewWindows().ViewWindow(), kScreenWidth, kScreenHeight);
  {
    tarvo::RasterSurface surface(image, codec);
    surface.SetMapping(screen.mapping);
    tarvo::Render(tarvo::MakeScreenRequest(d.harness.doc->SnapshotForPass(), screen), surface, nullptr, nullptr);
  }
  return image.save(QString::fromStdString(out), "PNG") ? 0 : 1;
}

int RunChild(const std::string& mode, const std::string& in, const std::string& out) {
  if (mode == "pdf") return ChildPdf(in, out, tarvo::PdfDocument::kFastestLevel);
  if (mode == "pdf-uncompressed") return ChildPdf(in, out, 0);
  if (mode == "qt-pdf") return ChildQtVector(in, out, true);
  if (mode == "qt-svg") return ChildQtVector(in, out, false);
  if (mode == "qt-png") return ChildQtPng(in, out);
  return 2;
}

// ---- the measuring parent --------------------------------------------------

void Print(const char* what, const Measured& m, const Measured* baseline) {
  if (m.seconds < 0) {
    std::printf("  %-44s FAILED\n", what);
    return;
  }
  std::printf("  %-44s %8.3f s  peak %7.1f MiB  file %7.1f MiB", what, m.seconds, m.peakMiB, m.fileMiB);
  if (baseline != nullptr && baseline->seconds > 0) std::printf("  %.2f x", m.seconds / baseline->seconds);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--child") {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunChild(argv[2], argv[3], argv[4]);
  }
  int runs = 5;
  std::vector<std::size_t> sizes{300'000, 1'000'000};
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--only") sizes = {static_cast<std::size_t>(std::atoll(argv[i + 1]))};
  }
  const fs::path self = fs::absolute(argv[0]);
  const std::string cli = (self.parent_path() / "tarvo-cli").string();
  const fs::path folder = fs::temp_directory_path() / ("tarvo-bench-output-" + std::to_string(getpid()));
  fs::create_directories(folder);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  std::printf("one process per measurement; median of %d runs; wall time, peak memory (getrusage) and file size\n",
              runs);
  Measured svgAt300k;
  for (const std::size_t lines : sizes) {
    const std::string drawing = (folder / ("drawing-" + std::to_string(lines) + ".jwc")).string();
    tarvo::fixtures::WriteBytes(drawing, tarvo::bench::ScaledDrawing(lines));
    tarvo::fixtures::DrawingFields withoutTexts = tarvo::bench::ScaledDrawingFields(lines);
    withoutTexts.entities.texts.clear();
    const std::string textless = (folder / ("textless-" + std::to_string(lines) + ".jwc")).string();
    tarvo::fixtures::WriteBytes(textless, tarvo::fixtures::BuildDrawing(withoutTexts));
    const double drawingMiB = static_cast<double>(fs::file_size(drawing)) / 1048576.0;
    std::printf("\n%zu lines, %zu arcs, %zu texts, %zu points (%.1f MiB)\n", lines, lines / 10, lines / 100,
                lines / 100, drawingMiB);
    const auto child = [&](const char* mode, const std::string& out) {
      return std::vector<std::string>{self.string(), "--child", mode, drawing, out};
    };
    const std::string pdf = (folder / "out.pdf").string(), png = (folder / "out.png").string(),
                      svg = (folder / "out.svg").string();

    std::printf(" PDF, one printed sheet at 300 dpi:\n");
    const Measured qtPdf = MedianOf(child("qt-pdf", pdf), pdf, runs);
    const Measured uncompressedPdf = MedianOf(child("pdf-uncompressed", pdf), pdf, runs);
    const Measured ownPdf = MedianOf(child("pdf", pdf), pdf, runs);
    const Measured cliPdf = MedianOf({cli, "render", drawing, "--mode", "print", "-o", pdf}, pdf, runs);
    Print("QPainter loop onto Qt's PDF writer (baseline)", qtPdf, nullptr);
    Print("our writer, uncompressed", uncompressedPdf, &qtPdf);
    Print("our writer, zlib level 1 in parallel", ownPdf, &qtPdf);
    Print("tarvo-cli render --mode print", cliPdf, &qtPdf);
    const auto textShare = [&](const std::string& out, const Measured& whole) {
      const Measured without = MedianOf({cli, "render", textless, "--mode", "print", "-o", out}, out, runs);
      if (whole.seconds > 0 && without.seconds > 0) {
        std::printf("  the texts' share: %.0f %% (%.3f s without the texts)\n",
                    100 * (whole.seconds - without.seconds) / whole.seconds, without.seconds);
      }
    };
    textShare(pdf, cliPdf);
    if (lines == 1'000'000 && cliPdf.seconds > 0) {
      std::printf(
          "  goal: <= 2.0 s (0.1 x LibreCAD's 20.0 s in the issue's run) and peak <= 200 MiB: %.2f s, %.0f MiB\n",
          cliPdf.seconds, cliPdf.peakMiB);
    }

    std::printf(" PNG, %d x %d screen picture:\n", kScreenWidth, kScreenHeight);
    const std::vector<std::string> screen{
        cli, "render", drawing, "--width", std::to_string(kScreenWidth), "--height", std::to_string(kScreenHeight)};
    auto withLevel = [&](const char* level) {
      std::vector<std::string> c = screen;
      c.insert(c.end(), {"--png-level", level, "-o", png});
      return c;
    };
    const Measured stored = MedianOf(withLevel("0"), png, runs);
    const Measured qtPng = MedianOf(child("qt-png", png), png, runs);
    const Measured cliPng = MedianOf(withLevel("1"), png, runs);
    Print("tarvo-cli --png-level 0, stored (baseline)", stored, nullptr);
    Print("the same picture, Qt's PNG writer, default", qtPng, &stored);
    Print("tarvo-cli, default (level 1)", cliPng, &stored);
    if (lines == 300'000) std::printf("  goal: <= 1.0 s: %.2f s\n", cliPng.seconds);

    std::printf(" SVG, one printed sheet:\n");
    const Measured cliSvg = MedianOf({cli, "render", drawing, "--mode", "print", "-o", svg}, svg, runs);
    if (lines <= 300'000) {
      const Measured qtSvg = MedianOf(child("qt-svg", svg), svg, runs);
      Print("QPainter loop onto Qt's SVG generator", qtSvg, nullptr);
      Print("tarvo-cli render --mode print", cliSvg, &qtSvg);
      svgAt300k = cliSvg;
    } else {
      Print("tarvo-cli render --mode print", cliSvg, nullptr);
    }
    textShare(svg, cliSvg);
    if (cliSvg.seconds > 0) {
      std::printf("  peak memory %.2f x the file (goal <= 2)", cliSvg.peakMiB / cliSvg.fileMiB);
      if (svgAt300k.seconds > 0 && lines != 300'000) {
        std::printf("; time %.2f x that of 300000 lines for %.2f x the lines (linear)",
                    cliSvg.seconds / svgAt300k.seconds, lines / 300000.0);
      }
      std::printf("\n");
    }
  }
  fs::remove_all(folder);
  return 0;
}
