// PDF and SVG surfaces: real text, fills from the shadow raster, and the same
// picture as the raster surface.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

#include "SurfaceTestSupport.h"
#include "platform/PdfSurface.h"
#include "platform/RasterSurface.h"
#include "platform/SvgSurface.h"

namespace tarvo {
namespace {

constexpr int kSize = 120;
constexpr Colour kFill = Rgb(0, 240, 0);

// A closed outline, a fill inside it and a text beside it, in y-up units.
void DrawScene(Surface& surface, const TextCodec& codec, BrushSpec fillBrush) {
  surface.SetMapping(test::YUpMapping(kSize));
  surface.SetBkMode(BackgroundMode::Transparent);
  surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  surface.MoveTo(10, 10);
  surface.LineTo(70, 10);
  surface.LineTo(70, 60);
  surface.LineTo(10, 60);
  surface.LineTo(10, 10);
  surface.SelectBrush(fillBrush);
  const std::optional<Colour> paper = surface.GetPixel(40, 30);
  ASSERT_TRUE(paper.has_value());
  EXPECT_TRUE(surface.ExtFloodFillSurface(40, 30, *paper));
  surface.SetTextAlign(kAlignLeft | kAlignBottom);
  surface.SetTextColor(Rgb(0, 0, 255));
  const FontId font = surface.CreateFont(test::Font(codec, "ＭＳ 明朝", 20));
  const FontId previous = surface.SelectFont(font);
  surface.TextOut(10, 80, codec.FromUtf8("図面"));
  surface.SelectFont(previous);
  surface.DeleteFont(font);
}

const BrushSpec kSolidFill{BrushSpec::Kind::Solid, HatchStyle::Horizontal, kFill};

QByteArray WriteSvg(const TextCodec& codec, BrushSpec brush, int resolution = SvgSurface::kDefaultResolution) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    SvgSurface surface(buffer, QSize(kSize, kSize), codec, resolution);
    EXPECT_TRUE(surface.IsPrinter());
    DrawScene(surface, codec, brush);
  }
  return buffer.data();
}

QImage RenderSvg(const QByteArray& svg) {
  QImage image = test::WhiteImage(kSize, kSize);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

TEST(VectorSurfaceTest, SvgHoldsTheTextAsTextAndTheFillAsAFilledPath) {
  IconvTextCodec codec;
  const QByteArray svg = WriteSvg(codec, kSolidFill);
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_TRUE(svg.contains("<text")) << svg.constData();
  EXPECT_TRUE(svg.contains("図面")) << svg.constData();
  EXPECT_TRUE(svg.contains("fill=\"#00f000\"")) << svg.constData();
  EXPECT_TRUE(svg.contains("<path")) << svg.constData();
}

TEST(VectorSurfaceTest, SvgFillCoversWhatTheRasterFillCovers) {
  IconvTextCodec codec;
  QImage raster = test::WhiteImage(kSize, kSize);
  {
    RasterSurface surface(raster, codec);
    DrawScene(surface, codec, kSolidFill);
  }
  const QRgb fill = ToQRgb(kFill) | 0xFF000000;
  // 1200 units per inch floods a shadow of a quarter of the resolution.
  for (const int resolution : {96, 1200}) {
    const QImage vector = RenderSvg(WriteSvg(codec, kSolidFill, resolution));
    int compared = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Away from the outline, where anti-aliasing and the coarser shadow blur.
        const bool insideFar = x > 18 && x < 62 && y > 66 && y < 102;
        const bool outsideFar = (x > 73 || y > 112) || (y > 40 && y < 55 && x < 8);
        if (!insideFar && !outsideFar) continue;
        ++compared;
        ASSERT_EQ(raster.pixel(x, y) == fill, insideFar) << x << "," << y;
        ASSERT_EQ(vector.pixel(x, y) == fill, insideFar) << resolution << ": " << x << "," << y;
      }
    }
    EXPECT_GT(compared, 3000);
  }
}

TEST(VectorSurfaceTest, PolygonFillsReachTheDeviceAndTheShadow) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  constexpr Colour kPaper = Rgb(255, 255, 255), kSecond = Rgb(200, 0, 0);
  {
    SvgSurface surface(buffer, QSize(kSize, kSize), codec);
    surface.SetMapping(test::YUpMapping(kSize));
    surface.SelectBrush(kSolidFill);
    const LogicalPoint triangle[] = {{10, 10}, {110, 10}, {60, 100}};
    surface.FillPolygon(triangle);
    // The first read replays the page onto the shadow; later fills go to it at once.
    EXPECT_EQ(surface.GetPixel(60, 40), kFill);
    EXPECT_EQ(surface.GetPixel(15, 90), kPaper);
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kSecond});
    const LogicalPoint corner[] = {{5, 80}, {30, 80}, {5, 110}};
    surface.FillPolygon(corner);
    EXPECT_EQ(surface.GetPixel(10, 90), kSecond);
  }
  const QImage drawn = RenderSvg(buffer.data());
  EXPECT_EQ(drawn.pixel(60, kSize - 1 - 40), ToQRgb(kFill) | 0xFF000000);
  EXPECT_EQ(drawn.pixel(10, kSize - 1 - 90), ToQRgb(kSecond) | 0xFF000000);
  EXPECT_EQ(drawn.pixel(100, kSize - 1 - 90), test::kWhite);
}

TEST(VectorSurfaceTest, SvgHasNoPages) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  SvgSurface surface(buffer, QSize(kSize, kSize), codec);
  EXPECT_FALSE(surface.NewPage());
}

TEST(VectorSurfaceTest, FarOffLinesKeepTheirSlope) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    SvgSurface surface(buffer, QSize(kSize, kSize), codec);
    // Through device (0, 0) and (120, 60), with ends two billion units away.
    surface.MoveTo(-2000000000, -1000000000);
    surface.LineTo(2000000000, 1000000000);
  }
  const QImage image = RenderSvg(buffer.data());
  EXPECT_NE(image.pixel(60, 30), test::kWhite);
  EXPECT_NE(image.pixel(100, 50), test::kWhite);
  EXPECT_EQ(image.pixel(100, 100), test::kWhite);
}

TEST(VectorSurfaceTest, SvgHatchStaysInsideTheFilledArea) {
  IconvTextCodec codec;
  const QImage vector = RenderSvg(WriteSvg(codec, {BrushSpec::Kind::Hatched, HatchStyle::DiagonalCross, kFill}));
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb p = vector.pixel(x, y);
      if (qGreen(p) <= qRed(p) + 60 || qGreen(p) <= qBlue(p) + 60) continue;  // not hatch green
      const bool withinOutline = x >= 10 && x <= 71 && y >= 58 && y <= 110;
      (withinOutline ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

TEST(VectorSurfaceTest, PdfEmbedsItsFontsAndHoldsAPage) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    DeviceSink sink(buffer);
    PdfSurface surface(sink, QPageSize(QPageSize::A4), QPageLayout::Portrait, codec);
    EXPECT_TRUE(surface.IsPrinter());
    DrawScene(surface, codec, kSolidFill);
  }
  const QByteArray pdf = buffer.data();
  EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(16).constData();
  EXPECT_TRUE(pdf.contains("/FontFile2"));
  EXPECT_TRUE(pdf.contains("IPAMincho"));
  EXPECT_TRUE(pdf.contains("/Type /Page"));
}

TEST(VectorSurfaceTest, PdfPagesStartBlank) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  DeviceSink sink(buffer);
  PdfSurface surface(sink, QPageSize(QPageSize::A5), QPageLayout::Landscape, codec);
  Mapping metric;
  metric.mode = Mapping::Mode::LoMetric;
  surface.SetMapping(metric);
  surface.MoveTo(0, -100);
  surface.LineTo(1000, -100);
  EXPECT_EQ(surface.GetPixel(500, -100), Rgb(0, 0, 0));
  ASSERT_TRUE(surface.NewPage());
  EXPECT_EQ(surface.GetPixel(500, -100), Rgb(255, 255, 255));
  surface.SetPixelV(500, -100, Rgb(9, 9, 9));
  EXPECT_EQ(surface.GetPixel(500, -100), Rgb(9, 9, 9));
  // 0.1 mm units: the landscape A5 page is 210 mm wide.
  EXPECT_TRUE(surface.GetPixel(2095, -100).has_value());
  EXPECT_FALSE(surface.GetPixel(2105, -100).has_value());
}

// The shadow of a page keeps the page's resolution up to 300 units an inch
// and up to 32 million pixels: an A3 sheet at 300 keeps it, an A0 sheet and
// a 600-unit printer page get coarser shadows.
TEST(VectorSurfaceTest, ShadowsStayWithinTheirSize) {
  struct Case {
    QSize device;
    double dpi;
    int reduction;
  };
  for (const Case& c : {Case{{4961, 3508}, 300, 1}, Case{{14043, 9933}, 300, 3}, Case{{9922, 7016}, 600, 2},
                        Case{{20000, 20000}, 254, 4}, Case{{64, 48}, 96, 1}}) {
    const int r = VectorSurface::ShadowReduction(c.device, c.dpi, c.dpi);
    EXPECT_EQ(r, c.reduction) << c.device.width() << " x " << c.device.height();
    EXPECT_LE(double(c.device.width() / r + 1) * (c.device.height() / r + 1), 33554432.0 * 1.01);
  }
}

}  // namespace
}  // namespace tarvo
