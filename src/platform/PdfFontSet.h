#pragma once
// The fonts of a PDF document: each font the texts use is embedded once, cut
// down to the glyphs drawn with it, as a composite font whose codes number
// the glyphs in the order the texts first draw them (a map takes each code to
// its glyph in the cut-down font), with the characters each stands for so
// that the text can be searched and copied.
#include <QHash>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/PdfObjects.h"

namespace tarvo {

class PdfFontSet {
 public:
  // How a font's glyphs are drawn. Styles the font file lacks are made up as
  // the screen makes them: a slant for italic, a stroke around the glyphs for
  // bold (only at small sizes).
  struct Style {
    double slant = 0;       // x offset per unit of height
    double emboldenEm = 0;  // stroke width in ems, 0 for none
  };

  explicit PdfFontSet(PdfObjects& objects) : objects_(objects) {}

  // The number of the font for a raw font, made known on first use; -1 when
  // it cannot be embedded (no TrueType outlines): its glyphs are then drawn
  // as shapes.
  int FontOf(const QRawFont& font);
  const Style& StyleOf(int font) const { return fonts_[font].style; }
  // The resource name of the font (F1, F2, ...).
  std::string ResourceName(int font) const { return "F" + std::to_string(font + 1); }
  // The code that draws a glyph of the font, if it has one yet.
  std::optional<std::uint16_t> KnownCode(int font, std::uint32_t glyph) const;
  // Gives the glyph a code and notes the text it stands for (none when unknown).
  std::uint16_t AddCode(int font, std::uint32_t glyph, const QString& text);

  // Writes every font used, and returns the entries of the resource
  // dictionary's font dictionary ("/F1 12 0 R ...").
  std::string WriteFonts();

 private:
  struct Font {
    QRawFont raw;
    Style style;
    int object = 0;
    std::vector<std::uint16_t> glyphs{0};  // by code; code 0 is the missing glyph
    std::unordered_map<std::uint32_t, std::uint16_t> codes;
    std::vector<QString> texts{QString()};  // by code
  };
  void WriteFont(Font& font, int index);

  PdfObjects& objects_;
  QHash<QRawFont, int> index_;
  std::vector<Font> fonts_;
};

}  // namespace tarvo
