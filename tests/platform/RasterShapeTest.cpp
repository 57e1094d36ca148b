// Mapping, rectangles, ellipses, arcs, polygon fills and pixels on the raster surface.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SurfaceTestSupport.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

using test::IsSet;

// True when some pixel within one pixel of (x, y) is set.
bool InkNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (IsSet(image, x + dx, y + dy)) return true;
    }
  }
  return false;
}

class RasterShapeTest : public ::testing::Test {
 protected:
  QImage image_ = test::WhiteImage(100, 100);
  IconvTextCodec codec_;
};

TEST_F(RasterShapeTest, IsotropicYUpMappingPlacesPixels) {
  RasterSurface surface(image_, codec_);
  // A 200 x 100 viewport for a 100 x 100 window: x shrinks to the y scale.
  Mapping m;
  m.mode = Mapping::Mode::Isotropic;
  m.windowExtX = m.windowExtY = 100;
  m.viewportExtX = 200;
  m.viewportExtY = -100;
  m.viewportOrgY = 99;
  surface.SetMapping(m);
  EXPECT_EQ(surface.GetMapping(), m);
  surface.SetPixelV(30, 20, Rgb(255, 0, 0));
  EXPECT_EQ(image_.pixel(30, 79), qRgb(255, 0, 0));
  EXPECT_EQ(surface.GetPixel(30, 20), Rgb(255, 0, 0));
  EXPECT_EQ(test::CountNot(image_, test::kWhite), 1);
  EXPECT_EQ(surface.GetPixel(30, 200), std::nullopt);
  EXPECT_FALSE(surface.IsPrinter());
}

TEST_F(RasterShapeTest, RectangleLeavesOutTheRightAndBottomEdge) {
  RasterSurface surface(image_, codec_);
  surface.SelectBrush({BrushSpec::Kind::Hollow});
  surface.Rectangle(10, 20, 30, 25);
  EXPECT_EQ(test::InkBounds(image_), QRect(QPoint(10, 20), QPoint(29, 24)));
  EXPECT_FALSE(IsSet(image_, 20, 22));  // hollow inside
}

TEST_F(RasterShapeTest, EllipseFillsItsBoxWithTheBrush) {
  RasterSurface surface(image_, codec_);
  surface.SelectPen({PenStyle::Solid, 0, Rgb(0, 0, 0)});
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(0, 0, 255)});
  surface.Ellipse(10, 10, 51, 31);
  EXPECT_EQ(test::InkBounds(image_), QRect(QPoint(10, 10), QPoint(50, 30)));
  EXPECT_EQ(image_.pixel(30, 20), qRgb(0, 0, 255));
  EXPECT_EQ(image_.pixel(10, 20), test::kBlack);
  EXPECT_FALSE(IsSet(image_, 11, 11));  // outside the curve, inside the box
}

struct ArcCase {
  const char* name;
  int xStart, yStart, xEnd, yEnd;
  bool upperRight, upperLeft, lowerLeft, lowerRight;
};

TEST_F(RasterShapeTest, ArcRunsCounterClockwiseWithYUp) {
  // Circle of radius 40 about logical (50, 50); the quadrant probes sit on it at 45 degrees.
  const ArcCase cases[] = {
      {"0 to 90 degrees", 90, 50, 50, 90, true, false, false, false},
      {"90 to 0 degrees", 50, 90, 90, 50, false, true, true, true},
      {"from 270 through 0 to 180 degrees", 50, 10, 10, 50, true, true, false, true},
      {"start ray equals end ray", 90, 50, 95, 50, true, true, true, true},
  };
  for (const ArcCase& c : cases) {
    image_.fill(Qt::white);
    {
      RasterSurface surface(image_, codec_);
      surface.SetMapping(test::YUpMapping(100));
      surface.Arc(10, 90, 90, 10, c.xStart, c.yStart, c.xEnd, c.yEnd);
    }
    // Logical (50 +- 28, 50 +- 28) on the device, y flipped.
    EXPECT_EQ(InkNear(image_, 78, 21), c.upperRight) << c.name;
    EXPECT_EQ(InkNear(image_, 21, 21), c.upperLeft) << c.name;
    EXPECT_EQ(InkNear(image_, 21, 77), c.lowerLeft) << c.name;
    EXPECT_EQ(InkNear(image_, 78, 77), c.lowerRight) << c.name;
  }
}

TEST_F(RasterShapeTest, PolygonFillCoversTheBoxARectangleOfThePensColourCovers) {
  constexpr Colour kBlue = Rgb(0, 0, 255);
  QImage byRectangle = test::WhiteImage(100, 100);
  {
    RasterSurface surface(byRectangle, codec_);
    surface.SelectPen({PenStyle::Solid, 0, kBlue});
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kBlue});
    surface.Rectangle(10, 20, 30, 25);
  }
  {
    RasterSurface surface(image_, codec_);
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kBlue});
    const LogicalPoint box[] = {{10, 20}, {30, 20}, {30, 25}, {10, 25}};
    surface.FillPolygon(box);
    surface.SelectBrush({BrushSpec::Kind::Hollow});
    const LogicalPoint elsewhere[] = {{50, 50}, {90, 50}, {70, 90}};
    surface.FillPolygon(elsewhere);  // a hollow brush fills nothing
  }
  EXPECT_EQ(test::InkBounds(image_), QRect(QPoint(10, 20), QPoint(29, 24)));
  EXPECT_EQ(image_, byRectangle);
}

TEST_F(RasterShapeTest, PolygonFillLeavesWhatItsOutlineGoesRoundTwice) {
  RasterSurface surface(image_, codec_);
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(200, 0, 0)});
  // A five-pointed star drawn in one line: its middle lies inside twice.
  std::vector<LogicalPoint> star;
  for (int k = 0; k < 5; ++k) {
    const double angle = std::numbers::pi / 2 + 2 * k * 2 * std::numbers::pi / 5;
    star.push_back({static_cast<std::int32_t>(std::lround(50 + 45 * std::cos(angle))),
                    static_cast<std::int32_t>(std::lround(50 - 45 * std::sin(angle)))});
  }
  surface.FillPolygon(star);
  EXPECT_FALSE(IsSet(image_, 50, 50));
  EXPECT_EQ(image_.pixel(50, 12), qRgb(200, 0, 0));  // in the top point
  EXPECT_EQ(image_.pixel(20, 42), qRgb(200, 0, 0));  // in the left one
  EXPECT_FALSE(IsSet(image_, 50, 94));               // between the lower points
}

TEST_F(RasterShapeTest, WidePensDrawThickLinesOfThePenColour) {
  RasterSurface surface(image_, codec_);
  surface.SelectPen({PenStyle::Dot, 7, Rgb(0, 128, 0)});  // wide pens draw solid whatever their style
  surface.MoveTo(10, 50);
  surface.LineTo(90, 50);
  for (int y = 48; y <= 52; ++y) EXPECT_EQ(image_.pixel(50, y), qRgb(0, 128, 0)) << y;
  for (int x = 20; x <= 80; ++x) EXPECT_EQ(image_.pixel(x, 50), qRgb(0, 128, 0)) << x;
  EXPECT_FALSE(IsSet(image_, 50, 44));
}

TEST_F(RasterShapeTest, NullPenDrawsNoLines) {
  RasterSurface surface(image_, codec_);
  surface.SelectPen({PenStyle::Null, 0, Rgb(0, 0, 0)});
  surface.SelectBrush({BrushSpec::Kind::Hollow});
  surface.MoveTo(0, 0);
  surface.LineTo(99, 99);
  surface.Ellipse(10, 10, 40, 40);
  EXPECT_EQ(test::CountNot(image_, test::kWhite), 0);
}

TEST_F(RasterShapeTest, SetPixelIgnoresTheRasterOperation) {
  RasterSurface surface(image_, codec_);
  surface.SetROP2(RasterOp::NotXorPen);
  EXPECT_EQ(surface.SetPixel(5, 5, Rgb(1, 2, 3)), Rgb(1, 2, 3));
  surface.SetPixel(5, 5, Rgb(1, 2, 3));
  EXPECT_EQ(surface.GetPixel(5, 5), Rgb(1, 2, 3));
  surface.SetPixelV(500, -3, Rgb(1, 2, 3));  // outside: nothing happens
  EXPECT_EQ(test::CountNot(image_, test::kWhite), 1);
}

}  // namespace
}  // namespace tarvo
