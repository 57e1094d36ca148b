// The cut-down fonts a PDF embeds: a renderer loads them, the kept glyphs
// keep their outlines and advances under their new numbers, and composite
// glyphs bring their parts.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainterPath>
#include <QRawFont>

#include "platform/TrueTypeSubset.h"

namespace tarvo {
namespace {

constexpr double kPixels = 100;

QRawFont FontOf(const QString& family) {
  QFont font;
  font.setFamilies({family});
  font.setPixelSize(static_cast<int>(kPixels));
  return QRawFont::fromFont(font);
}

std::vector<std::uint16_t> GlyphsOf(const QRawFont& font, const QString& text) {
  std::vector<std::uint16_t> glyphs{0};
  for (const quint32 g : font.glyphIndexesForString(text)) glyphs.push_back(static_cast<std::uint16_t>(g));
  return glyphs;
}

struct Face {
  const char* family;
  const char* text;
  bool composites;  // some of the text's glyphs are made of parts
};

class TrueTypeSubsetTest : public ::testing::TestWithParam<Face> {};

TEST_P(TrueTypeSubsetTest, KeptGlyphsDrawAsInTheWholeFont) {
  const Face face = GetParam();
  const QRawFont whole = FontOf(QString::fromUtf8(face.family));
  if (whole.familyName() != QString::fromUtf8(face.family)) {
    GTEST_SKIP() << face.family << " is not installed (got " << whole.familyName().toStdString() << ")";
  }
  const QString text = QString::fromUtf8(face.text);
  std::vector<std::uint16_t> glyphs = GlyphsOf(whole, text);
  const std::size_t asked = glyphs.size();
  const auto subset = SubsetTrueType([&](const char* tag) { return whole.fontTable(tag); }, glyphs);
  ASSERT_TRUE(subset.has_value());
  EXPECT_EQ(glyphs.size() > asked, face.composites);
  ASSERT_EQ(subset->advances.size(), glyphs.size());
  EXPECT_LT(subset->font.size(), whole.fontTable("glyf").size());

  const QRawFont cut(subset->font, kPixels);
  ASSERT_TRUE(cut.isValid());
  for (std::size_t code = 1; code < asked; ++code) {
    const QPainterPath original = whole.pathForGlyph(glyphs[code]);
    const QPainterPath kept = cut.pathForGlyph(static_cast<quint32>(code));
    EXPECT_FALSE(original.isEmpty()) << code;
    EXPECT_EQ(kept.boundingRect(), original.boundingRect()) << code;
    EXPECT_EQ(kept.elementCount(), original.elementCount()) << code;
    const auto advance = [](const QRawFont& f, quint32 g) {
      return f.advancesForGlyphIndexes(QList<quint32>{g}).front();
    };
    EXPECT_EQ(advance(cut, static_cast<quint32>(code)), advance(whole, glyphs[code])) << code;
  }
}

// A Japanese face as the drawings use it, and accented letters of a face
// that builds them from parts.
INSTANTIATE_TEST_SUITE_P(Faces, TrueTypeSubsetTest,
                         ::testing::Values(Face{"IPAMincho", "図面居間A1", false}, Face{"DejaVu Sans", "éÅxǅ", true}));

TEST(TrueTypeSubsetTest, AFontWithoutTrueTypeOutlinesIsNotCut) {
  std::vector<std::uint16_t> glyphs{0, 5};
  EXPECT_FALSE(SubsetTrueType([](const char*) { return QByteArray(); }, glyphs).has_value());
  const QByteArray damaged(60, '\0');
  EXPECT_FALSE(
      SubsetTrueType([&](const char* tag) { return QByteArray(tag) == "glyf" ? QByteArray() : damaged; }, glyphs)
          .has_value());
}

}  // namespace
}  // namespace tarvo
