// Strokes of wide pens cover the device at most kStrokeBudgetTimes over; past
// that a wide pen draws one pixel wide. A damaged file's pens as wide as the
// sheet on a million dashes would otherwise each paint the whole device; a
// real drawing's lines ink a small part of it and keep their widths.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>
#include <climits>
#include <functional>

#include "SurfaceTestSupport.h"
#include "platform/RasterSurface.h"
#include "platform/SvgSurface.h"

namespace tarvo {
namespace {

constexpr int kSize = 40;

// Draws onto a raster surface or onto an SVG page rendered back to pixels.
using Drawing = std::function<void(Surface&)>;
using Canvas = std::function<QImage(const Drawing&)>;

QImage OnRaster(const Drawing& draw) {
  QImage image = test::WhiteImage(kSize, kSize);
  IconvTextCodec codec;
  RasterSurface surface(image, codec);
  draw(surface);
  return image;
}

QImage OnSvg(const Drawing& draw) {
  QImage image = test::WhiteImage(kSize, kSize);
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    SvgSurface surface(buffer, QSize(kSize, kSize), codec);
    draw(surface);
  }
  QSvgRenderer renderer(buffer.data());
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// Lines 1, 2, 3 ... across the middle row, each in a colour that tells its
// number, all with the pen width given.
void RowLines(Surface& surface, int count, std::int32_t width) {
  for (int i = 1; i <= count; ++i) {
    surface.SelectPen({PenStyle::Solid, width, Rgb(i & 0xFF, i >> 8, 0)});
    surface.MoveTo(0, kSize / 2);
    surface.LineTo(kSize, kSize / 2);
  }
}

int LineAt(const QImage& picture, int x, int y) {
  const QRgb pixel = picture.pixel(x, y);
  return qRed(pixel) + 256 * qGreen(pixel);
}

class StrokeBudgetTest : public ::testing::TestWithParam<Canvas> {};

// Each pen wider than the device covers all of it once: the corner shows the
// last line drawn wide, the middle row the last line of all.
TEST_P(StrokeBudgetTest, PensWiderThanTheDeviceGoThinOnceTheBudgetIsSpent) {
  const QImage picture = GetParam()([](Surface& s) { RowLines(s, 200, INT_MAX); });
  const int lastWide = LineAt(picture, 0, 0);
  EXPECT_GE(lastWide, PainterSurface::kStrokeBudgetTimes - 1);
  EXPECT_LE(lastWide, PainterSurface::kStrokeBudgetTimes + 1);
  EXPECT_EQ(LineAt(picture, kSize / 2, kSize / 2), 200) << "every line still shows";
}

// Lines four pixels wide covering the device a hundred times over between
// them, as a dense drawing's lines do: the last one is still four wide.
TEST_P(StrokeBudgetTest, ARealDrawingsLinesKeepTheirWidth) {
  constexpr int kLines = 100 * kSize / 4;
  const QImage picture = GetParam()([](Surface& s) { RowLines(s, kLines, 4); });
  for (int y = kSize / 2 - 1; y <= kSize / 2 + 1; ++y) EXPECT_EQ(LineAt(picture, kSize / 2, y), kLines) << y;
}

// Past the budget the lines of a vector page join one path, as one-pixel
// lines do, instead of an element each.
TEST(StrokeBudget, LinesPastTheBudgetJoinOnePathOnAVectorPage) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    SvgSurface surface(buffer, QSize(kSize, kSize), codec);
    surface.SelectPen({PenStyle::Solid, INT_MAX, Rgb(0, 0, 200)});
    for (int i = 0; i < 1000; ++i) {
      surface.MoveTo(0, i % kSize);
      surface.LineTo(kSize, i % kSize);
    }
  }
  const qsizetype elements = buffer.data().count("<path");
  EXPECT_GE(elements, PainterSurface::kStrokeBudgetTimes);
  EXPECT_LE(elements, PainterSurface::kStrokeBudgetTimes + 2);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, StrokeBudgetTest, ::testing::Values(Canvas(OnRaster), Canvas(OnSvg)),
                         [](const auto& info) { return info.index == 0 ? "Raster" : "Svg"; });

}  // namespace
}  // namespace tarvo
