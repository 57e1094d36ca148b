// Lines held back and drawn tile by tile leave every pixel as drawing them
// one after another does, overlaps and lines far off the image included.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "platform/IconvTextCodec.h"
#include "platform/PixelLineWalker.h"
#include "platform/RasterSurface.h"
#include "platform/TiledPixelLines.h"

namespace tarvo {
namespace {

TEST(TiledPixelLines, SamePixelsAsDrawingLineByLine) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> coordinate(-300, 1300), colour(0, 0xFFFFFF);
  QImage tiled(1000, 700, QImage::Format_RGB32), direct(1000, 700, QImage::Format_RGB32);
  tiled.fill(Qt::black);
  direct.fill(Qt::black);
  TiledPixelLines held;
  for (int i = 0; i < 20000; ++i) {
    const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
    const QRgb rgb = 0xFF000000u | static_cast<QRgb>(colour(random));
    held.Add(x0, y0, x1, y1, rgb);
    WalkPixelLine(x0, y0, x1, y1, direct.width(), direct.height(),
                  [&](int x, int y, std::int64_t) { reinterpret_cast<QRgb*>(direct.scanLine(y))[x] = rgb; });
  }
  held.DrawInto(tiled.bits(), tiled.bytesPerLine(), tiled.width(), tiled.height());
  EXPECT_TRUE(held.Empty());
  EXPECT_EQ(tiled, direct);
}

TEST(RasterSurfaceLineBatch, HeldLinesAreDrawnBeforeAnythingElseAndAtTheEnd) {
  const IconvTextCodec codec;
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::black);
  RasterSurface surface(image, codec);
  surface.SelectPen({PenStyle::Solid, 0, 0x0000FF});
  surface.BeginLineBatch();
  surface.MoveTo(0, 10);
  surface.LineTo(30, 10);
  surface.SetPixelV(5, 20, 0x00FF00);
  // A read sees the held line and pixel.
  EXPECT_EQ(surface.GetPixel(3, 10), 0x0000FFu);
  EXPECT_EQ(surface.GetPixel(5, 20), 0x00FF00u);
  surface.MoveTo(0, 12);
  surface.LineTo(30, 12);
  EXPECT_EQ(image.pixel(3, 12) & 0xFFFFFF, 0x000000u) << "held back while the batch lasts";
  surface.EndLineBatch();
  EXPECT_EQ(image.pixel(3, 12) & 0xFFFFFF, 0xFF0000u) << "drawn at the end of the batch (red 255 in RGB order)";
}

}  // namespace
}  // namespace tarvo
