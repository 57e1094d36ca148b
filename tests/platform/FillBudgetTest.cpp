// Fills of one picture cover the device at most kFillBudgetTimes over: a
// damaged file's thousands of fills of the whole sheet, or points as large as
// the sheet, would otherwise take minutes; a real drawing fills each area once.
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

constexpr int kSize = 40;

TEST(FillBudget, FloodsOfTheWholeImageStopOnceTheBudgetIsSpent) {
  QImage image = test::WhiteImage(kSize, kSize);
  IconvTextCodec codec;
  RasterSurface surface(image, codec);
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 255, 255)});
  int flooded = 0;
  for (int i = 0; i < 1000; ++i) flooded += surface.ExtFloodFillSurface(5, 5, Rgb(255, 255, 255));  // white on white
  EXPECT_GE(flooded, PainterSurface::kFillBudgetTimes - 1);
  EXPECT_LE(flooded, PainterSurface::kFillBudgetTimes + 1);
}

// Each page of a paged device gets the whole budget of its own.
TEST(FillBudget, EveryPageHasItsOwn) {
  IconvTextCodec codec;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  PdfSurface surface(buffer, QPageSize(QSizeF(kSize, kSize), QPageSize::Point), QPageLayout::Portrait, codec, 72);
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 255, 255)});
  for (int page = 0; page < 3; ++page) {
    if (page > 0) {
      ASSERT_TRUE(surface.NewPage());
    }
    int flooded = 0;
    for (int i = 0; i < 20; ++i) flooded += surface.ExtFloodFillSurface(5, 5, Rgb(255, 255, 255));
    EXPECT_EQ(flooded, 20) << "page " << page;
  }
}

TEST(FillBudget, SmallFillsAllHappen) {
  QImage image = test::WhiteImage(kSize, kSize);
  IconvTextCodec codec;
  RasterSurface surface(image, codec);
  surface.SelectPen({PenStyle::Null, 0, 0});
  for (int i = 0; i < kSize * kSize; ++i) {  // every pixel once, as its own disc
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(0, 0, 200)});
    surface.Ellipse(i % kSize, i / kSize, i % kSize + 2, i / kSize + 2);
  }
  EXPECT_EQ(test::CountNot(image, test::kWhite), kSize * kSize);
}

// Discs of the whole image in colours 1, 2, 3 ...: the last one drawn shows.
template <typename Draw>
int LastDiscShown(Draw draw) {
  QImage image = test::WhiteImage(kSize, kSize);
  draw(image);
  return qRed(image.pixel(kSize / 2, kSize / 2));
}

void Discs(Surface& surface) {
  surface.SelectPen({PenStyle::Null, 0, 0});
  for (int i = 1; i <= 200; ++i) {
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(i, 0, 0)});
    surface.Ellipse(-kSize, -kSize, 2 * kSize, 2 * kSize);
  }
}

TEST(FillBudget, DiscsOfTheWholeImageStopOnceTheBudgetIsSpent) {
  IconvTextCodec codec;
  const int raster = LastDiscShown([&](QImage& image) {
    RasterSurface surface(image, codec);
    Discs(surface);
  });
  EXPECT_LE(raster, 2 * PainterSurface::kFillBudgetTimes + 2);  // each disc covers about 1.6 images' worth of box
  EXPECT_GE(raster, PainterSurface::kFillBudgetTimes / 2);
  const int svg = LastDiscShown([&](QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      SvgSurface surface(buffer, QSize(kSize, kSize), codec);
      Discs(surface);
    }
    QSvgRenderer renderer(buffer.data());
    QPainter painter(&image);
    renderer.render(&painter);
  });
  EXPECT_NEAR(svg, raster, 2) << "the vector page leaves out about the same discs";
}

}  // namespace
}  // namespace tarvo
