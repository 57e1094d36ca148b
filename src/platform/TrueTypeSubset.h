#pragma once
// A TrueType font cut down to the glyphs a document uses, for embedding: the
// glyphs are numbered anew in the order given (glyph 0 stays the missing
// glyph), composite glyphs bring their parts along, and only the tables a
// renderer needs are kept.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvo {

struct TrueTypeSubset {
  QByteArray font;                      // the whole font file
  std::vector<std::uint16_t> advances;  // per new glyph number, in font units
  int unitsPerEm = 1000;
  std::int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // the font's box, font units
  std::int16_t ascent = 0, descent = 0;
};

// table gives a table of the font by its tag (an empty array when absent).
// glyphs holds the glyph numbers of the font to keep, the first of them 0;
// the parts of composite glyphs are appended to it. Nothing for a font
// without TrueType outlines, or one whose tables do not hold together.
std::optional<TrueTypeSubset> SubsetTrueType(const std::function<QByteArray(const char* tag)>& table,
                                             std::vector<std::uint16_t>& glyphs);

}  // namespace tarvo
