// The PDF surface as others read it: a standard checker accepts the file,
// poppler draws a page like the raster surface within one pixel, and a page
// too long for one piece of content is several streams of one page.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cctype>
#include <cmath>
#include <string>

#include "FontCollection.h"
#include "SurfaceTestSupport.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

constexpr int kDpi = 300;
// An A6 page at 300 dots an inch.
constexpr int kWidth = 1240, kHeight = 1748;

// Lines of every pen the pass uses, shapes, fills and texts, in tenths of a
// millimetre with y up from the upper left corner of the page.
void DrawScene(Surface& surface, const TextCodec& codec) {
  Mapping metric;
  metric.mode = Mapping::Mode::LoMetric;
  surface.SetMapping(metric);
  surface.SetBkMode(BackgroundMode::Transparent);
  surface.SelectBrush({BrushSpec::Kind::Hollow});
  surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  for (int i = 0; i < 12; ++i) {
    surface.MoveTo(50 + i * 17, -50);
    surface.LineTo(400 - i * 9, -300 - i * 13);
  }
  surface.MoveTo(50, -320);
  surface.LineTo(900, -320);
  surface.LineTo(900, -340);
  // The dotted pen outlines the paper: along the axes, a corner between.
  surface.SelectPen({PenStyle::Dot, 0, Rgb(200, 0, 0)});
  surface.MoveTo(50, -360);
  surface.LineTo(900, -360);
  surface.LineTo(900, -440);
  surface.SelectPen({PenStyle::Solid, 5, Rgb(0, 0, 160)});
  surface.MoveTo(100, -460);
  surface.LineTo(800, -520);
  surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  surface.Ellipse(500, -60, 900, -280);
  surface.Arc(100, -560, 500, -900, 500, -730, 300, -560);
  surface.Rectangle(550, -580, 950, -900);
  for (int i = 0; i < 20; ++i) surface.SetPixelV(600 + i * 7, -940, Rgb(0, 120, 0));

  // Two boxes filled by flooding: solid and cross-hatched.
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(0, 240, 0)});
  EXPECT_TRUE(surface.ExtFloodFillSurface(700, -700, Rgb(255, 255, 255)));
  surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  surface.SelectBrush({BrushSpec::Kind::Hollow});
  surface.Rectangle(100, -1000, 500, -1300);
  surface.SelectBrush({BrushSpec::Kind::Hatched, HatchStyle::Cross, Rgb(0, 0, 240)});
  EXPECT_TRUE(surface.ExtFloodFillSurface(300, -1150, Rgb(255, 255, 255)));

  surface.SetTextAlign(kAlignLeft | kAlignBottom);
  surface.SetTextColor(Rgb(0, 0, 0));
  const struct {
    const char* face;
    int height, escapement, x, y;
    const char* text;
  } texts[] = {{"ＭＳ 明朝", 60, 0, 550, -1000, "図面 TARVO"},
               {"ＭＳ ゴシック", 40, 300, 550, -1300, "居間・食堂"},
               {"@ＭＳ 明朝", 50, 2700, 1000, -1000, "縦書き"}};
  for (const auto& t : texts) {
    const FontId font = surface.CreateFont(test::Font(codec, t.face, t.height, t.escapement));
    const FontId previous = surface.SelectFont(font);
    surface.TextOut(t.x, t.y, codec.FromUtf8(t.text));
    surface.SelectFont(previous);
    surface.DeleteFont(font);
  }
}

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// Runs a tool; its standard output, or nothing when it failed.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

bool Dark(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) < 128; }
bool Inked(QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}) < 245; }

// The dark pixels of a that have no ink of b within one pixel.
int DarkWithoutInkNearby(const QImage& a, const QImage& b) {
  int lonely = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!Dark(a.pixel(x, y))) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < b.width() && ny < b.height() && Inked(b.pixel(nx, ny));
        }
      }
      lonely += !near;
    }
  }
  return lonely;
}

class PdfSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const char* tool : {"qpdf", "pdftoppm", "pdfinfo"}) {
      if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed (scripts/install-deps brings it)";
    }
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // A white page of the PDF's size at its resolution, for the raster surface.
  static QImage WhitePage() {
    QImage page = test::WhiteImage(kWidth, kHeight);
    page.setDotsPerMeterX(static_cast<int>(std::lround(kDpi / 0.0254)));
    page.setDotsPerMeterY(static_cast<int>(std::lround(kDpi / 0.0254)));
    return page;
  }
  // The first page of a PDF as poppler draws it at that resolution; null when it could not.
  QImage FirstPage(const QString& pdf) {
    const QString prefix = pdf.chopped(4);
    if (!RunTool(Tool("pdftoppm"), {"-r", QString::number(kDpi), "-png", "-l", "1", pdf, prefix})) return {};
    const QImage drawn(prefix + "-1.png");
    return drawn.isNull() ? drawn : drawn.convertToFormat(QImage::Format_RGB32).copy(0, 0, kWidth, kHeight);
  }
  void ExpectChecked(const QString& pdf) {
    EXPECT_TRUE(RunTool(Tool("qpdf"), {"--check", pdf}).has_value()) << "qpdf --check refused " << pdf.toStdString();
  }

  IconvTextCodec codec_;
  QTemporaryDir dir_;
};

TEST_F(PdfSurfaceTest, PopplerDrawsThePageAsTheRasterSurfaceWithinOnePixel) {
  QImage raster = WhitePage();
  {
    RasterSurface surface(raster, codec_);
    DrawScene(surface, codec_);
  }
  MemorySink sink;
  {
    PdfSurface surface(sink, QPageSize(QPageSize::A6), QPageLayout::Portrait, codec_, kDpi);
    DrawScene(surface, codec_);
    ASSERT_TRUE(surface.Finish());
  }
  const QString pdf = Write("scene.pdf", sink.Bytes());
  ExpectChecked(pdf);
  const auto info = RunTool(Tool("pdfinfo"), {pdf});
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->simplified().contains("Page size: 297.638 x 419.528 pts")) << info->constData();  // 105 x 148 mm
  const QImage drawn = FirstPage(pdf);
  ASSERT_FALSE(drawn.isNull());

  EXPECT_GT(test::CountNot(raster, test::kWhite), 20000);
  EXPECT_EQ(DarkWithoutInkNearby(raster, drawn), 0);
  EXPECT_EQ(DarkWithoutInkNearby(drawn, raster), 0);
  // The fills have their colours, inside their outlines only.
  EXPECT_EQ(drawn.pixel(827, 826), qRgb(0, 240, 0));
  EXPECT_EQ(raster.pixel(827, 826), qRgb(0, 240, 0));
  int hatch = 0;
  for (int x = 130; x < 570; ++x) hatch += drawn.pixel(x, 1358) == qRgb(0, 0, 240);
  EXPECT_GT(hatch, 10);
  EXPECT_EQ(drawn.pixel(1180, 827), test::kWhite);
}

// A face in each of the formats its installed file may take: TrueType
// outlines are embedded, cut down and mapped to their characters, a
// collection's second face as itself and not as its first; other outlines
// are drawn as shapes. Poppler draws each as the raster surface does.
struct FaceFormat {
  enum class Outlines { TrueType, Cff, Type1 };
  const char* face;    // as a drawing names it
  const char* family;  // the installed family that draws it
  Outlines outlines;
  const char* listedAs;  // the embedded font's name; none when drawn as shapes
  const char* text;
};

class PdfFaceFormatTest : public PdfSurfaceTest, public ::testing::WithParamInterface<FaceFormat> {};

TEST_P(PdfFaceFormatTest, TrueTypeFacesAreEmbeddedAsThemselvesAndOthersDrawnAsShapes) {
  const FaceFormat c = GetParam();
  for (const char* tool : {"pdffonts", "pdftotext"}) {
    if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed (scripts/install-deps brings it)";
  }
  if (!test::RegisterIpaCollection()) GTEST_SKIP() << "the IPA fonts are not installed";
  QFont requested;
  requested.setFamilies({QString::fromUtf8(c.family)});
  const QRawFont installed = QRawFont::fromFont(requested);
  const bool hasGlyf = !installed.fontTable("glyf").isEmpty(), hasCff = !installed.fontTable("CFF ").isEmpty();
  const FaceFormat::Outlines outlines = hasGlyf  ? FaceFormat::Outlines::TrueType
                                        : hasCff ? FaceFormat::Outlines::Cff
                                                 : FaceFormat::Outlines::Type1;
  if (installed.familyName() != QString::fromUtf8(c.family) || outlines != c.outlines) {
    GTEST_SKIP() << c.family << " is not installed in the format of this case (got "
                 << installed.familyName().toStdString() << ")";
  }
  const auto draw = [&](Surface& surface) {
    Mapping metric;
    metric.mode = Mapping::Mode::LoMetric;
    surface.SetMapping(metric);
    surface.SetBkMode(BackgroundMode::Transparent);
    surface.SetTextAlign(kAlignLeft | kAlignBottom);
    surface.SetTextColor(Rgb(0, 0, 0));
    const FontId font = surface.CreateFont(test::Font(codec_, c.face, 120));
    const FontId previous = surface.SelectFont(font);
    surface.TextOut(50, -300, codec_.FromUtf8(c.text));
    surface.SelectFont(previous);
    surface.DeleteFont(font);
  };
  QImage raster = WhitePage();
  {
    RasterSurface surface(raster, codec_);
    draw(surface);
  }
  MemorySink sink;
  {
    PdfSurface surface(sink, QPageSize(QPageSize::A6), QPageLayout::Portrait, codec_, kDpi);
    draw(surface);
    ASSERT_TRUE(surface.Finish());
  }
  const QString pdf = Write("face.pdf", sink.Bytes());
  ExpectChecked(pdf);
  const auto fonts = RunTool(Tool("pdffonts"), {pdf});
  ASSERT_TRUE(fonts.has_value());
  const QStringList rows = QString::fromUtf8(*fonts).split('\n', Qt::SkipEmptyParts).mid(2);
  if (c.listedAs != nullptr) {
    ASSERT_EQ(rows.size(), 1) << fonts->constData();
    EXPECT_EQ(rows[0].simplified().section('+', 1),
              QString::fromLatin1(c.listedAs) + " CID TrueType Identity-H yes yes yes 5 0")
        << fonts->constData();
    const auto text = RunTool(Tool("pdftotext"), {pdf, "-"});
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(QString::fromUtf8(*text).contains(QString::fromUtf8(c.text))) << text->constData();
  } else {
    EXPECT_TRUE(rows.isEmpty()) << fonts->constData();
  }
  const QImage drawn = FirstPage(pdf);
  ASSERT_FALSE(drawn.isNull());
  EXPECT_GT(test::CountNot(raster, test::kWhite), 3000);
  EXPECT_EQ(DarkWithoutInkNearby(raster, drawn), 0);
  EXPECT_EQ(DarkWithoutInkNearby(drawn, raster), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PdfFaceFormatTest,
    ::testing::Values(FaceFormat{"ＭＳ ゴシック", "IPAGothic", FaceFormat::Outlines::TrueType, "IPAGothic",
                                 "図面 居間"},
                      FaceFormat{test::kCollectionGothic, test::kCollectionGothic, FaceFormat::Outlines::TrueType,
                                 "TarvoCollectionGothic", "図面 居間"},
                      FaceFormat{"C059", "C059", FaceFormat::Outlines::Cff, nullptr, "Plan 12"},
                      FaceFormat{"Times New Roman", "Nimbus Roman", FaceFormat::Outlines::Type1, nullptr, "Plan 12"}),
    [](const ::testing::TestParamInfo<FaceFormat>& info) {
      std::string name;
      for (const char* c = info.param.family; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
      }
      return name;
    });

TEST_F(PdfSurfaceTest, ALongPageIsSeveralContentStreamsAndPagesFollowEachOther) {
  MemorySink sink;
  {
    PdfSurface surface(sink, QPageSize(QPageSize::A4), QPageLayout::Landscape, codec_);
    Mapping metric;
    metric.mode = Mapping::Mode::LoMetric;
    for (int page = 0; page < 2; ++page) {
      surface.SetMapping(metric);
      surface.SelectPen({PenStyle::Solid, 0, Rgb(page * 200, 0, 0)});
      // Enough separate lines for more than one piece of content.
      for (int i = 0; i < 400000; ++i) {
        surface.MoveTo(i % 2970, -(i / 2970) * 10);
        surface.LineTo(i % 2970 + 3, -(i / 2970) * 10 - 5);
      }
      if (page == 0) {
        ASSERT_TRUE(surface.NewPage());
      }
    }
    ASSERT_TRUE(surface.Finish());
  }
  const QByteArray& bytes = sink.Bytes();
  const QString pdf = Write("long.pdf", bytes);
  ExpectChecked(pdf);
  const auto info = RunTool(Tool("pdfinfo"), {pdf});
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->simplified().contains("Pages: 2")) << info->constData();
  const qsizetype contents = bytes.indexOf("/Contents [");
  ASSERT_GE(contents, 0);
  const QByteArray list = bytes.mid(contents, bytes.indexOf(']', contents) - contents);
  EXPECT_GE(list.count(" 0 R"), 2) << list.constData();
  // Both pages drawn: the second page's lines in red.
  ASSERT_TRUE(RunTool(Tool("pdftoppm"), {"-r", "50", "-f", "2", "-png", pdf, dir_.filePath("long")}));
  const QImage second(dir_.filePath("long-2.png"));
  ASSERT_FALSE(second.isNull());
  EXPECT_GT(test::CountNot(second.convertToFormat(QImage::Format_RGB32), test::kWhite), 1000);
}

}  // namespace
}  // namespace tarvo
