// Surface-mode flood fills with solid and hatched brushes.
#include <gtest/gtest.h>

#include "SurfaceTestSupport.h"
#include "platform/HatchPattern.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

class RasterFillTest : public ::testing::Test {
 protected:
  QImage image_ = test::WhiteImage(64, 64);
  IconvTextCodec codec_;
};

constexpr Colour kGreen240 = Rgb(0, 240, 0);

TEST_F(RasterFillTest, CrossHatchFillStopsAtAClosedOutline) {
  RasterSurface surface(image_, codec_);
  surface.SetBkMode(BackgroundMode::Transparent);
  surface.SelectBrush({BrushSpec::Kind::Hollow});
  surface.Rectangle(10, 10, 40, 30);
  surface.SelectBrush({BrushSpec::Kind::Hatched, HatchStyle::Cross, kGreen240});
  ASSERT_TRUE(surface.ExtFloodFillSurface(20, 20, Rgb(255, 255, 255)));
  const unsigned cross = HatchFamilies(HatchStyle::Cross);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool border =
          (x == 10 || x == 39) && y >= 10 && y <= 29 ? true : (y == 10 || y == 29) && x >= 10 && x <= 39;
      const bool inside = x > 10 && x < 39 && y > 10 && y < 29;
      QRgb expected = test::kWhite;
      if (border)
        expected = test::kBlack;
      else if (inside && HatchCoversPixel(cross, x, y))
        expected = ToQRgb(kGreen240) | 0xFF000000;
      ASSERT_EQ(image_.pixel(x, y), expected) << x << "," << y;
    }
  }
  // The hatch is aligned to the device: rows and columns at multiples of 8.
  EXPECT_EQ(image_.pixel(16, 13), ToQRgb(kGreen240) | 0xFF000000);
  EXPECT_EQ(image_.pixel(17, 13), test::kWhite);
}

TEST_F(RasterFillTest, FillIsFourConnectedSoDiagonalOutlinesHoldIt) {
  RasterSurface surface(image_, codec_);
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 0, 0)});
  // A diamond of one-pixel diagonals.
  surface.MoveTo(32, 4);
  surface.LineTo(60, 32);
  surface.LineTo(32, 60);
  surface.LineTo(4, 32);
  surface.LineTo(32, 4);
  ASSERT_TRUE(surface.ExtFloodFillSurface(32, 32, Rgb(255, 255, 255)));
  EXPECT_EQ(image_.pixel(32, 32), qRgb(255, 0, 0));
  EXPECT_EQ(image_.pixel(2, 2), test::kWhite);
  EXPECT_EQ(image_.pixel(62, 62), test::kWhite);
  EXPECT_EQ(image_.pixel(10, 10), test::kWhite);
}

TEST_F(RasterFillTest, OpaqueBackgroundPaintsTheGapsOfAHatch) {
  RasterSurface surface(image_, codec_);
  surface.SetBkMode(BackgroundMode::Opaque);
  surface.SetBkColor(Rgb(0, 0, 255));
  surface.SelectBrush({BrushSpec::Kind::Hatched, HatchStyle::Vertical, Rgb(255, 0, 0)});
  ASSERT_TRUE(surface.ExtFloodFillSurface(5, 5, Rgb(255, 255, 255)));
  EXPECT_EQ(image_.pixel(8, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image_.pixel(9, 3), qRgb(0, 0, 255));
}

TEST_F(RasterFillTest, NothingIsFilledWhenTheSeedHasAnotherColour) {
  RasterSurface surface(image_, codec_);
  surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 0, 0)});
  EXPECT_FALSE(surface.ExtFloodFillSurface(5, 5, Rgb(0, 0, 0)));
  EXPECT_FALSE(surface.ExtFloodFillSurface(-5, 5, Rgb(255, 255, 255)));
  EXPECT_FALSE(surface.ExtFloodFillSurface(5, 64, Rgb(255, 255, 255)));
  EXPECT_EQ(test::CountNot(image_, test::kWhite), 0);
}

TEST_F(RasterFillTest, DiagonalHatchesRunAsTheirGdiNamesSay) {
  struct HatchCase {
    HatchStyle style;
    QPoint onLine, nextOnLine;  // two pixels of one hatch line
  };
  // Forward diagonal falls to the right on the device, backward diagonal rises.
  const HatchCase cases[] = {{HatchStyle::ForwardDiagonal, {8, 8}, {9, 9}},
                             {HatchStyle::BackwardDiagonal, {8, 8}, {9, 7}},
                             {HatchStyle::Horizontal, {3, 8}, {4, 8}},
                             {HatchStyle::Vertical, {8, 3}, {8, 4}}};
  for (const HatchCase& c : cases) {
    image_.fill(Qt::white);
    RasterSurface surface(image_, codec_);
    surface.SetBkMode(BackgroundMode::Transparent);
    surface.SelectBrush({BrushSpec::Kind::Hatched, c.style, Rgb(0, 0, 0)});
    ASSERT_TRUE(surface.ExtFloodFillSurface(1, 1, Rgb(255, 255, 255)));
    EXPECT_EQ(image_.pixel(c.onLine), test::kBlack) << static_cast<int>(c.style);
    EXPECT_EQ(image_.pixel(c.nextOnLine), test::kBlack) << static_cast<int>(c.style);
    EXPECT_EQ(test::CountNot(image_, test::kWhite), 64 * 64 / 8) << static_cast<int>(c.style);
  }
}

}  // namespace
}  // namespace tarvo
