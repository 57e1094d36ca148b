#pragma once
// A font cut down to the glyphs a document uses, for embedding, by HarfBuzz's
// subsetter: composite glyphs bring their parts along, glyph 0 (the missing
// glyph) keeps its outline, and only the tables that draw TrueType glyphs go
// in. The kept glyphs are numbered anew in the order of their old numbers.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvo {

struct FontSubset {
  QByteArray font;                       // the whole font file
  std::vector<std::uint16_t> newGlyphs;  // per glyph asked for, its number in font
  std::vector<std::uint16_t> advances;   // per glyph asked for, in font units
  int unitsPerEm = 1000;
};

// table gives a table of the font by its tag (an empty array when absent);
// glyphs are the glyph numbers of the font to keep. Nothing for a font
// without TrueType outlines, or one the subsetter cannot read.
std::optional<FontSubset> SubsetFont(const std::function<QByteArray(const char* tag)>& table,
                                     const std::vector<std::uint16_t>& glyphs);

}  // namespace tarvo
