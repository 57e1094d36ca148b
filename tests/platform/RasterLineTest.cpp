// One-pixel lines on the raster surface: GDI's last-pixel rule, dotted pens,
// clipping of far-off lines, the not-XOR raster operation.
#include <gtest/gtest.h>

#include <vector>

#include "SurfaceTestSupport.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

using test::IsSet;

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::vector<QPoint> expected;  // every pixel the line sets
};

std::vector<QPoint> SetPixels(const QImage& image) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsSet(image, x, y)) pixels.push_back({x, y});
    }
  }
  return pixels;
}

std::vector<QPoint> Sorted(std::vector<QPoint> points) {
  std::sort(points.begin(), points.end(),
            [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
  return points;
}

class RasterLineTest : public ::testing::Test {
 protected:
  QImage image_ = test::WhiteImage(16, 16);
  IconvTextCodec codec_;
};

TEST_F(RasterLineTest, LineToLeavesOutTheLastPixel) {
  const LineCase cases[] = {
      {"horizontal", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {"right to left", 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {"vertical upwards", 3, 9, 3, 6, {{3, 9}, {3, 8}, {3, 7}}},
      {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
      {"shallow slope", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {"one pixel long", 7, 7, 8, 7, {{7, 7}}},
      // GDI draws nothing for a line that starts where it ends.
      {"degenerate", 5, 5, 5, 5, {}},
  };
  for (const LineCase& c : cases) {
    image_.fill(Qt::white);
    {
      RasterSurface surface(image_, codec_);
      surface.MoveTo(c.x0, c.y0);
      surface.LineTo(c.x1, c.y1);
    }
    EXPECT_EQ(SetPixels(image_), Sorted(c.expected)) << c.name;
  }
}

TEST_F(RasterLineTest, ConsecutiveLinesJoinWithoutGapOrOverlap) {
  RasterSurface surface(image_, codec_);
  surface.SetROP2(RasterOp::NotXorPen);
  surface.SelectPen({PenStyle::Solid, 0, Rgb(255, 255, 255)});  // not-XOR with white inverts nothing twice
  surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  surface.MoveTo(2, 2);
  surface.LineTo(10, 2);
  surface.LineTo(10, 10);
  surface.LineTo(2, 10);
  surface.LineTo(2, 2);
  // A pixel drawn twice under not-XOR with black would turn white again.
  EXPECT_EQ(test::CountNot(image_, test::kWhite), 32);
  for (const QPoint corner : {QPoint(2, 2), QPoint(10, 2), QPoint(10, 10), QPoint(2, 10)}) {
    EXPECT_TRUE(IsSet(image_, corner.x(), corner.y())) << corner.x() << "," << corner.y();
  }
}

TEST_F(RasterLineTest, DottedPenDrawsThreeOnThreeOffAcrossLineTo) {
  RasterSurface surface(image_, codec_);
  surface.SelectPen({PenStyle::Dot, 0, Rgb(0, 0, 0)});
  surface.MoveTo(0, 3);
  surface.LineTo(4, 3);
  surface.LineTo(15, 3);
  // MoveTo starts the pattern again.
  surface.MoveTo(0, 8);
  surface.LineTo(5, 8);
  std::string row3, row8;
  for (int x = 0; x < 16; ++x) {
    row3 += IsSet(image_, x, 3) ? '#' : '.';
    row8 += IsSet(image_, x, 8) ? '#' : '.';
  }
  EXPECT_EQ(row3, "###...###...###.");
  EXPECT_EQ(row8, "###.............");
}

TEST_F(RasterLineTest, OpaqueBackgroundFillsTheGapsOfADottedPen) {
  RasterSurface surface(image_, codec_);
  surface.SetBkMode(BackgroundMode::Opaque);
  surface.SetBkColor(Rgb(0, 0, 255));
  surface.SelectPen({PenStyle::Dot, 0, Rgb(255, 0, 0)});
  surface.MoveTo(0, 0);
  surface.LineTo(6, 0);
  EXPECT_EQ(image_.pixel(1, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image_.pixel(4, 0), qRgb(0, 0, 255));
}

TEST_F(RasterLineTest, FarOffLinesAreClippedToTheirVisiblePixels) {
  RasterSurface surface(image_, codec_);
  // Two billion pixels long: only the visible steps are walked.
  surface.MoveTo(-2000000000, 4);
  surface.LineTo(2000000000, 4);
  surface.MoveTo(-1000000000, -1000000000);
  surface.LineTo(1000000000, 1000000000);
  for (int x = 0; x < 16; ++x) {
    EXPECT_TRUE(IsSet(image_, x, 4)) << x;
    EXPECT_TRUE(IsSet(image_, x, x)) << x;
  }
  EXPECT_EQ(test::CountNot(image_, test::kWhite), 16 + 15);
}

TEST_F(RasterLineTest, ClippedLineKeepsTheSlopeOfTheWholeLine) {
  // The line from (-30, 0) to (34, 16) passes y = 8 at x = 2; clipping must
  // not bend it towards the image.
  RasterSurface surface(image_, codec_);
  surface.MoveTo(-30, 0);
  surface.LineTo(34, 16);
  EXPECT_TRUE(IsSet(image_, 2, 8) || IsSet(image_, 1, 8));
  EXPECT_TRUE(IsSet(image_, 10, 10) || IsSet(image_, 9, 10));
  EXPECT_FALSE(IsSet(image_, 0, 0));
}

TEST_F(RasterLineTest, NotXorTwiceRestoresThePixels) {
  QImage original = test::WhiteImage(16, 16);
  for (int i = 0; i < 16; ++i) original.setPixel(i, (i * 7) % 16, qRgb(i * 16, 200 - i * 10, 30));
  image_ = original;
  RasterSurface surface(image_, codec_);
  surface.SetROP2(RasterOp::NotXorPen);
  surface.SelectBrush({BrushSpec::Kind::Hollow});
  auto drawFigures = [&] {
    surface.SelectPen({PenStyle::Solid, 0, Rgb(255, 0, 0)});
    surface.MoveTo(0, 0);
    surface.LineTo(15, 11);
    surface.SelectPen({PenStyle::Solid, 3, Rgb(0, 255, 255)});
    surface.MoveTo(2, 14);
    surface.LineTo(13, 1);
    surface.SelectPen({PenStyle::Solid, 0, Rgb(10, 20, 30)});
    surface.Rectangle(3, 3, 12, 9);
  };
  drawFigures();
  EXPECT_NE(image_, original);
  drawFigures();
  EXPECT_EQ(image_, original);
}

}  // namespace
}  // namespace tarvo
