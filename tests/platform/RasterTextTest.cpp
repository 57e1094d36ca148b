// Text on the raster surface: alignment of the cell, escapement, the width
// stretch, vertical faces and the substitutes of the MS faces.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "SurfaceTestSupport.h"
#include "platform/FontSubstitution.h"
#include "platform/RasterSurface.h"

namespace tarvo {
namespace {

constexpr int kSize = 200;
const std::string kGothic = "ＭＳ ゴシック";
const std::string kMincho = "ＭＳ 明朝";

class RasterTextTest : public ::testing::Test {
 protected:
  // Draws text with font at logical (x, y) and returns the ink's bounds.
  QRect Ink(const FontSpec& font, std::uint32_t align, int x, int y, const std::string& textUtf8,
            const Mapping& mapping = Mapping{}) {
    image_.fill(Qt::white);
    RasterSurface surface(image_, codec_);
    surface.SetMapping(mapping);
    surface.SetBkMode(BackgroundMode::Transparent);
    surface.SetTextAlign(align);
    surface.SelectFont(surface.CreateFont(font));
    surface.TextOut(x, y, codec_.FromUtf8(textUtf8));
    return test::InkBounds(image_);
  }

  QImage image_ = test::WhiteImage(kSize, kSize);
  IconvTextCodec codec_;
};

struct AlignCase {
  const char* name;
  std::uint32_t align;
  int minLeft, maxLeft, minRight, maxRight, minTop, maxTop, minBottom, maxBottom;
};

TEST_F(RasterTextTest, AlignmentPlacesTheCellAroundTheReferencePoint) {
  // A 40-unit cell at (100, 100): its MS-metric baseline lies 34.4 below the
  // top and 5.6 above the bottom; "HH" is about 40 wide and ink 29 high.
  const AlignCase cases[] = {
      {"left bottom", kAlignLeft | kAlignBottom, 100, 104, 130, 145, 62, 70, 90, 96},
      {"left top", kAlignLeft | kAlignTop, 100, 104, 130, 145, 102, 110, 130, 136},
      {"left baseline", kAlignLeft | kAlignBaseline, 100, 104, 130, 145, 68, 76, 96, 101},
      {"right bottom", kAlignRight | kAlignBottom, 55, 70, 94, 100, 62, 70, 90, 96},
      {"centre bottom", kAlignCenter | kAlignBottom, 78, 86, 114, 122, 62, 70, 90, 96},
  };
  for (const AlignCase& c : cases) {
    const QRect ink = Ink(test::Font(codec_, kGothic, 40), c.align, 100, 100, "HH");
    EXPECT_GE(ink.left(), c.minLeft) << c.name;
    EXPECT_LE(ink.left(), c.maxLeft) << c.name;
    EXPECT_GE(ink.right(), c.minRight) << c.name;
    EXPECT_LE(ink.right(), c.maxRight) << c.name;
    EXPECT_GE(ink.top(), c.minTop) << c.name;
    EXPECT_LE(ink.top(), c.maxTop) << c.name;
    EXPECT_GE(ink.bottom(), c.minBottom) << c.name;
    EXPECT_LE(ink.bottom(), c.maxBottom) << c.name;
  }
}

TEST_F(RasterTextTest, WidthStretchesTheCharacters) {
  const QRect natural = Ink(test::Font(codec_, kGothic, 40, 0, 20), kAlignLeft, 10, 10, "HHHH");
  const QRect doubled = Ink(test::Font(codec_, kGothic, 40, 0, 40), kAlignLeft, 10, 10, "HHHH");
  EXPECT_NEAR(doubled.width(), 2.0 * natural.width(), 0.1 * natural.width());
  EXPECT_NEAR(doubled.height(), natural.height(), 1);
}

TEST_F(RasterTextTest, EscapementTurnsTheBaselineFromXTowardsMinusY) {
  const Mapping yUp = test::YUpMapping(kSize);
  // Logical (100, 100) is device (100, 99). With y up, 900 runs downwards.
  const QRect along = Ink(test::Font(codec_, kGothic, 30), kAlignLeft | kAlignBottom, 100, 100, "HHHH", yUp);
  EXPECT_GE(along.left(), 99);
  EXPECT_LE(along.bottom(), 99);
  const QRect down = Ink(test::Font(codec_, kGothic, 30, 900), kAlignLeft | kAlignBottom, 100, 100, "HHHH", yUp);
  EXPECT_GE(down.top(), 97);
  EXPECT_GT(down.bottom(), 140);
  EXPECT_GE(down.left(), 99);  // the glyph tops face +x
  EXPECT_LT(down.width(), 35);
  const QRect back = Ink(test::Font(codec_, kGothic, 30, 1800), kAlignLeft | kAlignBottom, 100, 100, "HHHH", yUp);
  EXPECT_LE(back.right(), 101);
  EXPECT_GE(back.top(), 98);  // upside down: the tops face -y
}

TEST_F(RasterTextTest, VerticalFaceStandsDoubleByteCharactersUpright) {
  const Mapping yUp = test::YUpMapping(kSize);
  // The kanji for one is a single horizontal stroke: wide when upright.
  const QRect upright = Ink(test::Font(codec_, "@" + kMincho, 40, 900), kAlignLeft | kAlignBottom, 60, 150, "一", yUp);
  EXPECT_GT(upright.width(), 3 * upright.height());
  const QRect sideways = Ink(test::Font(codec_, kMincho, 40, 900), kAlignLeft | kAlignBottom, 60, 150, "一", yUp);
  EXPECT_GT(sideways.height(), 3 * sideways.width());
  // Two characters run downwards from the start point (device (60, 49)),
  // their cells to the right of it.
  const FontSpec vertical = test::Font(codec_, "@" + kMincho, 40, 900);
  const QRect column = Ink(vertical, kAlignLeft | kAlignBottom, 60, 150, "一二", yUp);
  EXPECT_GE(column.top(), 49);
  EXPECT_GT(column.bottom(), 49 + 60);
  EXPECT_GE(column.left(), 60);
  EXPECT_LE(column.right(), 60 + 40);
}

TEST_F(RasterTextTest, OpaqueBackgroundFillsTheCell) {
  RasterSurface surface(image_, codec_);
  surface.SetBkMode(BackgroundMode::Opaque);
  surface.SetBkColor(Rgb(0, 0, 255));
  surface.SetTextColor(Rgb(255, 0, 0));
  surface.SetTextAlign(kAlignLeft | kAlignTop);
  surface.SelectFont(surface.CreateFont(test::Font(codec_, kGothic, 40)));
  surface.TextOut(10, 10, "H");
  EXPECT_EQ(image_.pixel(11, 11), qRgb(0, 0, 255));  // the cell's corner, no ink
  EXPECT_EQ(image_.pixel(29, 48), qRgb(0, 0, 255));
  EXPECT_EQ(image_.pixel(31, 11), test::kWhite);  // beyond the 20-unit advance
  int red = 0;
  for (int y = 10; y < 50; ++y) {
    for (int x = 10; x < 30; ++x) red += image_.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_GT(red, 20);
}

TEST_F(RasterTextTest, FontsAreSelectedAndDeletedLikeGdiObjects) {
  RasterSurface surface(image_, codec_);
  const FontId first = surface.CreateFont(test::Font(codec_, kGothic, 20));
  const FontId second = surface.CreateFont(test::Font(codec_, kMincho, 20));
  EXPECT_NE(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(surface.SelectFont(first), 0);
  EXPECT_EQ(surface.SelectFont(second), first);
  EXPECT_EQ(surface.SelectFont(12345), 0);  // unknown: nothing changes
  surface.DeleteFont(second);               // the surface falls back to its own font
  EXPECT_EQ(surface.SelectFont(first), 0);
  surface.TextOut(10, 10, "A");
  EXPECT_GT(test::CountNot(image_, test::kWhite), 0);
}

TEST(FontSubstitutionTest, MsFacesDrawWithTheIpaFonts) {
  IconvTextCodec codec;
  const struct {
    const char* face;
    const char* family;
  } cases[] = {{"ＭＳ 明朝", "IPAMincho"},
               {"ＭＳ Ｐ明朝", "IPAPMincho"},
               {"ＭＳ ゴシック", "IPAGothic"},
               {"ＭＳ Ｐゴシック", "IPAPGothic"}};
  for (const auto& c : cases) {
    const FaceSubstitute substitute = SubstituteFace(QString::fromUtf8(c.face));
    EXPECT_EQ(substitute.family, QString::fromLatin1(c.family)) << c.face;
    EXPECT_TRUE(substitute.cellAscentEm.has_value()) << c.face;
    // The family is installed and the vertical form finds it too.
    const SurfaceFont font(test::Font(codec, std::string("@") + c.face, 20), codec);
    EXPECT_TRUE(font.Vertical()) << c.face;
    EXPECT_EQ(QFontInfo(font.Font()).family(), QString::fromLatin1(c.family)) << c.face;
  }
  const FaceSubstitute other = SubstituteFace(QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(other.family, QStringLiteral("DejaVu Serif"));
  EXPECT_FALSE(other.cellAscentEm.has_value());
}

// Fonts made again reuse what was made before only for the same request.
TEST_F(RasterTextTest, FontMadeAgainDrawsAsAFreshlyMadeFontOfItsRequest) {
  const FontSpec small = test::Font(codec_, kGothic, 20);
  FontSpec bold = small;
  bold.weight = 700;
  const FontSpec tall = test::Font(codec_, kGothic, 40);
  for (const FontSpec& second : {small, bold, tall}) {
    const QRect fresh = Ink(second, kAlignLeft | kAlignTop, 10, 10, "AW図");
    const QImage freshImage = image_;
    image_.fill(Qt::white);
    {
      RasterSurface surface(image_, codec_);
      surface.SetBkMode(BackgroundMode::Transparent);
      const FontId first = surface.CreateFont(small);
      surface.SelectFont(first);
      surface.SelectFont(0);
      surface.DeleteFont(first);
      surface.SelectFont(surface.CreateFont(second));
      surface.TextOut(10, 10, codec_.FromUtf8("AW図"));
    }
    EXPECT_FALSE(fresh.isEmpty());
    EXPECT_EQ(image_, freshImage) << second.height << " " << second.weight;
  }
}

}  // namespace
}  // namespace tarvo
