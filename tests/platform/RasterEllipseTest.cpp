// Ellipses and arcs the raster surface sets pixel by pixel, against the
// painter's rendering of the same calls: a vector surface drawing on an image
// goes through the shared painter code.
#include <gtest/gtest.h>

#include <functional>

#include "SurfaceTestSupport.h"
#include "platform/RasterSurface.h"
#include "platform/VectorSurface.h"

namespace tarvo {
namespace {

constexpr int kSize = 160;
constexpr double kInchesPerMetre = 0.0254;
constexpr Colour kPenColour = Rgb(0, 0, 0);
constexpr Colour kBrushColour = Rgb(0, 0, 255);

using Draw = std::function<void(Surface&)>;

// The picture draw makes on the raster surface and the painter's picture of it.
struct Pictures {
  QImage raster = test::WhiteImage(kSize, kSize);
  QImage painter = test::WhiteImage(kSize, kSize);
};

Pictures DrawBoth(const Draw& draw) {
  Pictures pictures;
  IconvTextCodec codec;
  const auto setUp = [&](Surface& surface) {
    surface.SetMapping(test::YUpMapping(kSize));
    surface.SelectPen({PenStyle::Solid, 0, kPenColour});
    draw(surface);
  };
  {
    RasterSurface surface(pictures.raster, codec);
    setUp(surface);
  }
  {
    const double dpiX = pictures.painter.dotsPerMeterX() * kInchesPerMetre;
    const double dpiY = pictures.painter.dotsPerMeterY() * kInchesPerMetre;
    VectorSurface surface(pictures.painter, dpiX, dpiY, codec);
    setUp(surface);
  }
  return pictures;
}

// Pixels of one picture with no pixel of the other within one pixel.
int StrayPixels(const QImage& picture, const QImage& other) {
  int stray = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!test::IsSet(picture, x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const QPoint p(x + dx, y + dy);
          near = other.rect().contains(p) && test::IsSet(other, p.x(), p.y());
        }
      }
      stray += !near;
    }
  }
  return stray;
}

struct OutlineCase {
  const char* name;
  Draw draw;
};

// Boxes in y-up units (left, top, right, bottom); the arcs on a circle of
// radius 60 about (80, 80) start and end on rays through the given points.
const OutlineCase kOutlines[] = {
    {"circle", [](Surface& s) { s.Ellipse(20, 140, 141, 19); }},
    {"wide ellipse", [](Surface& s) { s.Ellipse(5, 100, 155, 60); }},
    {"tall ellipse", [](Surface& s) { s.Ellipse(70, 150, 91, 10); }},
    {"even box", [](Surface& s) { s.Ellipse(30, 110, 50, 90); }},
    {"tiny circle", [](Surface& s) { s.Ellipse(40, 44, 44, 40); }},
    {"two pixels high", [](Surface& s) { s.Ellipse(40, 42, 80, 40); }},
    {"reaching past the image", [](Surface& s) { s.Ellipse(-200, 300, 120, -40); }},
    {"around the image", [](Surface& s) { s.Ellipse(-20, 180, 181, -21); }},
    {"quarter arc", [](Surface& s) { s.Arc(20, 140, 140, 20, 140, 80, 80, 140); }},
    {"arc through zero degrees", [](Surface& s) { s.Arc(20, 140, 140, 20, 80, 20, 20, 80); }},
    {"arc of a slanted pair of rays", [](Surface& s) { s.Arc(20, 140, 140, 20, 95, 130, 10, 10); }},
    {"arc on an ellipse", [](Surface& s) { s.Arc(5, 110, 155, 50, 155, 110, 5, 50); }},
    {"arc with equal rays", [](Surface& s) { s.Arc(20, 140, 140, 20, 140, 80, 150, 80); }},
    {"short arc", [](Surface& s) { s.Arc(20, 140, 140, 20, 140, 80, 140, 90); }},
    {"arc starting at the centre", [](Surface& s) { s.Arc(20, 140, 140, 20, 80, 80, 80, 140); }},
};

TEST(RasterEllipseTest, OutlinesAndArcsLieWithinOnePixelOfThePaintersCurve) {
  for (const OutlineCase& c : kOutlines) {
    const Pictures p = DrawBoth([&](Surface& s) {
      s.SelectBrush({BrushSpec::Kind::Hollow});
      c.draw(s);
    });
    const int raster = test::CountNot(p.raster, test::kWhite);
    const int painter = test::CountNot(p.painter, test::kWhite);
    EXPECT_GT(raster, 0) << c.name;
    EXPECT_EQ(StrayPixels(p.raster, p.painter), 0) << c.name;
    EXPECT_EQ(StrayPixels(p.painter, p.raster), 0) << c.name;
    // As thin as the painter's curve: a few pixels more or less where the steps differ.
    EXPECT_LE(std::abs(raster - painter), 2 + painter / 20) << c.name << ": " << raster << " vs " << painter;
  }
}

TEST(RasterEllipseTest, ArcRunsClockwiseOnTheDeviceWhenTheMappingDoesNotMirror) {
  // Without the y-up mapping the arc from +x to the device's top runs the long way round.
  Pictures p;
  IconvTextCodec codec;
  {
    RasterSurface surface(p.raster, codec);
    surface.Arc(20, 20, 141, 141, 140, 80, 80, 20);
  }
  EXPECT_TRUE(test::IsSet(p.raster, 80, 140));   // bottom of the device
  EXPECT_TRUE(test::IsSet(p.raster, 20, 80));    // left
  EXPECT_FALSE(test::IsSet(p.raster, 122, 38));  // the quarter between the rays stays blank
}

// Discs up to the span-fill limit and a little beyond, with and without an
// outline of another colour: the same pixels as the painter's, exactly.
TEST(RasterEllipseTest, SmallDiscsMatchThePainterExactly) {
  for (int size = 1; size <= 12; ++size) {
    for (const bool outlined : {false, true}) {
      const Pictures p = DrawBoth([&](Surface& s) {
        if (!outlined) s.SelectPen({PenStyle::Null, 0, 0});
        s.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kBrushColour});
        s.Ellipse(10, 10 + size, 10 + size, 10);
        s.Ellipse(100, 150, 100 + size, 150 - size / 2);  // an ellipse twice as wide as high
      });
      if (!outlined) {
        EXPECT_EQ(p.raster, p.painter) << "size " << size;
        continue;
      }
      // The outline may differ from the painter's by its steps; the fill not.
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          if (p.raster.pixel(x, y) == test::kBlack || p.painter.pixel(x, y) == test::kBlack) continue;
          EXPECT_EQ(p.raster.pixel(x, y), p.painter.pixel(x, y)) << "size " << size << " at " << x << ", " << y;
        }
      }
      EXPECT_EQ(StrayPixels(p.raster, p.painter), 0) << "size " << size;
    }
  }
}

TEST(RasterEllipseTest, PointDiscOfRadiusTwoIsFourPixelsAcrossWithCutCorners) {
  QImage image = test::WhiteImage(20, 20);
  IconvTextCodec codec;
  {
    RasterSurface surface(image, codec);
    surface.SelectPen({PenStyle::Solid, 0, kBrushColour});
    surface.SelectBrush({BrushSpec::Kind::Solid, HatchStyle::Horizontal, kBrushColour});
    surface.Ellipse(8, 8, 12, 12);
  }
  EXPECT_EQ(test::InkBounds(image), QRect(8, 8, 4, 4));
  for (const QPoint corner : {QPoint(8, 8), QPoint(11, 8), QPoint(8, 11), QPoint(11, 11)}) {
    EXPECT_FALSE(test::IsSet(image, corner.x(), corner.y())) << corner.x() << ", " << corner.y();
  }
  EXPECT_EQ(test::CountNot(image, test::kWhite), 12);
}

}  // namespace
}  // namespace tarvo
