// The cut-down fonts a PDF embeds: a renderer loads them, every glyph asked
// for draws under its new number as in the whole font with its advance,
// composite glyphs bring their parts, and the missing glyph keeps its shape.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <cctype>
#include <set>
#include <string>

#include "FontCollection.h"
#include "platform/FontSubset.h"

namespace tarvo {
namespace {

constexpr double kPixels = 100;

QRawFont FontOf(const QString& family) {
  QFont font;
  font.setFamilies({family});
  font.setPixelSize(static_cast<int>(kPixels));
  return QRawFont::fromFont(font);
}

int GlyphCount(const QRawFont& font) {
  const QByteArray maxp = font.fontTable("maxp");
  return maxp.size() < 6 ? 0 : (static_cast<std::uint8_t>(maxp[4]) << 8) | static_cast<std::uint8_t>(maxp[5]);
}

qreal Advance(const QRawFont& font, quint32 glyph) {
  return font.advancesForGlyphIndexes(QList<quint32>{glyph})[0].x();
}

struct Face {
  const char* family;   // the face cut
  const char* drawsAs;  // the installed face whose glyphs it has
  const char* text;
  bool composites;  // some of the text's glyphs are made of parts
};

class FontSubsetTest : public ::testing::TestWithParam<Face> {};

TEST_P(FontSubsetTest, KeptGlyphsDrawAsInTheWholeFont) {
  const Face face = GetParam();
  const QRawFont reference = FontOf(QString::fromUtf8(face.drawsAs));
  if (reference.familyName() != QString::fromUtf8(face.drawsAs)) {
    GTEST_SKIP() << face.drawsAs << " is not installed (got " << reference.familyName().toStdString() << ")";
  }
  ASSERT_TRUE(test::RegisterIpaCollection());
  const QRawFont whole = FontOf(QString::fromUtf8(face.family));
  ASSERT_EQ(whole.familyName(), QString::fromUtf8(face.family));

  // The text's glyphs in the order of first use, the missing glyph first, as a PDF's codes number them.
  std::vector<std::uint16_t> glyphs{0};
  for (const quint32 g : whole.glyphIndexesForString(QString::fromUtf8(face.text))) {
    if (std::find(glyphs.begin(), glyphs.end(), g) == glyphs.end()) glyphs.push_back(static_cast<std::uint16_t>(g));
  }
  const auto subset = SubsetFont([&](const char* tag) { return whole.fontTable(tag); }, glyphs);
  ASSERT_TRUE(subset.has_value());
  ASSERT_EQ(subset->newGlyphs.size(), glyphs.size());
  ASSERT_EQ(subset->advances.size(), glyphs.size());
  EXPECT_EQ(subset->unitsPerEm, 2048);  // both faces' em
  EXPECT_LT(subset->font.size(), whole.fontTable("glyf").size() / 100);

  const QRawFont cut(subset->font, kPixels);
  ASSERT_TRUE(cut.isValid());
  EXPECT_EQ(GlyphCount(cut) > static_cast<int>(glyphs.size()), face.composites);
  EXPECT_EQ(std::set<std::uint16_t>(subset->newGlyphs.begin(), subset->newGlyphs.end()).size(), glyphs.size());
  EXPECT_EQ(subset->newGlyphs[0], 0);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const QPainterPath original = reference.pathForGlyph(glyphs[i]);
    const QPainterPath kept = cut.pathForGlyph(subset->newGlyphs[i]);
    EXPECT_FALSE(original.isEmpty()) << i;
    EXPECT_EQ(kept.boundingRect(), original.boundingRect()) << i;
    EXPECT_EQ(kept.elementCount(), original.elementCount()) << i;
    EXPECT_EQ(Advance(cut, subset->newGlyphs[i]), Advance(reference, glyphs[i])) << i;
    EXPECT_NEAR(subset->advances[i] * kPixels / subset->unitsPerEm, Advance(reference, glyphs[i]), 0.5) << i;
  }
}

// A Japanese face as the drawings use it; the second face of a font
// collection, which must not be taken for its first (IPAMincho); and
// accented letters of a face that builds them from parts.
INSTANTIATE_TEST_SUITE_P(Faces, FontSubsetTest,
                         ::testing::Values(Face{"IPAMincho", "IPAMincho", "図面居間A1", false},
                                           Face{test::kCollectionGothic, "IPAGothic", "図面居間A1", false},
                                           Face{"DejaVu Sans", "DejaVu Sans", "éÅxǅ", true}),
                         [](const ::testing::TestParamInfo<Face>& info) {
                           std::string name;
                           for (const char* c = info.param.family; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name.push_back(*c);
                           }
                           return name;
                         });

TEST(FontSubsetTest, AFontWithoutTrueTypeOutlinesOrWithDamagedTablesIsNotCut) {
  const QRawFont whole = FontOf(QStringLiteral("DejaVu Sans"));
  const std::vector<std::uint16_t> glyphs{0, 5};
  ASSERT_TRUE(SubsetFont([&](const char* tag) { return whole.fontTable(tag); }, glyphs).has_value());
  EXPECT_FALSE(SubsetFont([](const char*) { return QByteArray(); }, glyphs).has_value());
  // Outlines without their index.
  EXPECT_FALSE(
      SubsetFont([&](const char* tag) { return QByteArray(tag) == "loca" ? QByteArray() : whole.fontTable(tag); },
                 glyphs)
          .has_value());
  // A glyph count of nought.
  EXPECT_FALSE(
      SubsetFont(
          [&](const char* tag) { return QByteArray(tag) == "maxp" ? QByteArray(32, '\0') : whole.fontTable(tag); },
          glyphs)
          .has_value());
}

}  // namespace
}  // namespace tarvo
