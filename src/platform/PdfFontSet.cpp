#include "platform/PdfFontSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/FontSubset.h"

namespace tarvo {
namespace {

// Qt makes up an italic face by slanting the glyphs as FreeType does, and a
// bold one, below this pixel size and for fonts lighter than bold, by growing
// their outlines by a 24th of an em.
constexpr double kSyntheticSlant = 0x0366A / 65536.0;
constexpr double kSyntheticBoldEm = 1.0 / 24;
constexpr double kLargestSyntheticBoldPixels = 64;
constexpr int kBoldWeightClass = 700;
constexpr int kCharactersPerBlock = 100;

int U16(const QByteArray& b, qsizetype at) {
  return at + 2 <= b.size() ? (static_cast<std::uint8_t>(b[at]) << 8) | static_cast<std::uint8_t>(b[at + 1]) : 0;
}

PdfFontSet::Style MadeUpStyle(const QRawFont& raw) {
  const QByteArray os2 = raw.fontTable("OS/2");
  const int selection = U16(os2, 62);
  const bool fileItalic = (selection & 0x0201) != 0 || (U16(raw.fontTable("head"), 44) & 0x2) != 0;
  PdfFontSet::Style style;
  if (raw.style() != QFont::StyleNormal && !fileItalic) style.slant = kSyntheticSlant;
  const int fileWeight = U16(os2, 4);
  if (raw.weight() >= QFont::Bold && fileWeight > 0 && fileWeight < kBoldWeightClass &&
      raw.pixelSize() < kLargestSyntheticBoldPixels) {
    style.emboldenEm = kSyntheticBoldEm;
  }
  return style;
}

// The font's name as a PDF name: letters, digits and dashes of its family and style.
std::string PostScriptName(const QRawFont& raw) {
  QString name = raw.familyName();
  if (raw.styleName() != QLatin1String("Regular") && !raw.styleName().isEmpty()) name += '-' + raw.styleName();
  std::string out;
  for (const QChar c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') {
      out.push_back(static_cast<char>(c.unicode()));
    }
  }
  return out.empty() ? "Font" : out;
}

// The font's box and its ascent and descent, in font units, as its header tables give them.
struct FontBox {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0, ascent = 0, descent = 0;
};

FontBox BoxOf(const QRawFont& raw) {
  const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea");
  const auto signedAt = [](const QByteArray& b, qsizetype at) { return static_cast<std::int16_t>(U16(b, at)); };
  return {signedAt(head, 36), signedAt(head, 38), signedAt(head, 40),
          signedAt(head, 42), signedAt(hhea, 4),  signedAt(hhea, 6)};
}

// The map from a font's codes (CIDs) to the glyph numbers of its cut-down
// font: two bytes, high first, per code.
std::string GlyphNumbers(const std::vector<std::uint16_t>& glyphs) {
  std::string map;
  map.reserve(glyphs.size() * 2);
  for (const std::uint16_t g : glyphs) {
    map.push_back(static_cast<char>(g >> 8));
    map.push_back(static_cast<char>(g & 0xFF));
  }
  return map;
}

// Six capitals that set this subset's name apart from other subsets of the font.
std::string SubsetTag(int index, std::size_t glyphs) {
  std::string tag(6, 'A');
  std::uint32_t v = static_cast<std::uint32_t>(index) * 7919u + static_cast<std::uint32_t>(glyphs) * 104729u;
  for (char& c : tag) {
    c = static_cast<char>('A' + v % 26);
    v /= 26;
  }
  return tag;
}

std::string Hex16(std::uint32_t v) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", v & 0xFFFF);
  return text;
}

std::string ToUnicodeMap(const std::vector<QString>& texts) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::size_t> known;
  for (std::size_t code = 1; code < texts.size(); ++code) {
    if (!texts[code].isEmpty()) known.push_back(code);
  }
  for (std::size_t from = 0; from < known.size(); from += kCharactersPerBlock) {
    const std::size_t to = std::min(known.size(), from + kCharactersPerBlock);
    map += std::to_string(to - from) + " beginbfchar\n";
    for (std::size_t k = from; k < to; ++k) {
      map += '<' + Hex16(static_cast<std::uint32_t>(known[k])) + "> <";
      for (const QChar c : texts[known[k]]) map += Hex16(c.unicode());
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

}  // namespace

int PdfFontSet::FontOf(const QRawFont& raw) {
  if (const auto found = index_.constFind(raw); found != index_.constEnd()) return *found;
  int index = -1;
  if (!raw.fontTable("glyf").isEmpty() && !raw.fontTable("loca").isEmpty()) {
    index = static_cast<int>(fonts_.size());
    Font font;
    font.raw = raw;
    font.style = MadeUpStyle(raw);
    font.object = objects_.Reserve();
    fonts_.push_back(std::move(font));
  }
  index_.insert(raw, index);
  return index;
}

std::optional<std::uint16_t> PdfFontSet::KnownCode(int index, std::uint32_t glyph) const {
  const Font& font = fonts_[index];
  if (const auto found = font.codes.find(glyph); found != font.codes.end()) return found->second;
  return std::nullopt;
}

std::uint16_t PdfFontSet::AddCode(int index, std::uint32_t glyph, const QString& text) {
  Font& font = fonts_[index];
  if (font.glyphs.size() >= 0xFFFF || glyph > 0xFFFF) return 0;  // no code left: the missing glyph
  const auto code = static_cast<std::uint16_t>(font.glyphs.size());
  font.codes.emplace(glyph, code);
  font.glyphs.push_back(static_cast<std::uint16_t>(glyph));
  font.texts.push_back(text);
  return code;
}

void PdfFontSet::WriteFont(Font& font, int index) {
  const std::optional<FontSubset> subset =
      SubsetFont([&](const char* tag) { return font.raw.fontTable(tag); }, font.glyphs);
  const double perEm = 1000.0 / (subset ? subset->unitsPerEm : 1000);
  const auto scaled = [&](double v) { return std::to_string(static_cast<long>(std::lround(v * perEm))); };

  const std::string name = SubsetTag(index, font.glyphs.size()) + "+" + PostScriptName(font.raw);
  const int fontFile = objects_.Reserve(), descriptor = objects_.Reserve(), cidFont = objects_.Reserve(),
            toUnicode = objects_.Reserve();
  std::string glyphMap = "/Identity";
  if (subset) {
    const std::string length = " /Length1 " + std::to_string(subset->font.size());
    objects_.WriteStream(fontFile, length, std::string_view(subset->font.constData(), subset->font.size()));
    const int map = objects_.Reserve();
    objects_.WriteStream(map, "", GlyphNumbers(subset->newGlyphs));
    glyphMap = std::to_string(map) + " 0 R";
  } else {
    objects_.WriteStream(fontFile, " /Length1 0", {});
  }
  const FontBox box = subset ? BoxOf(font.raw) : FontBox{};
  const std::string italic = font.style.slant != 0 ? " /ItalicAngle -12" : " /ItalicAngle 0";
  objects_.WriteObject(descriptor, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                                       scaled(box.xMin) + " " + scaled(box.yMin) + " " + scaled(box.xMax) + " " +
                                       scaled(box.yMax) + "]" + italic + " /Ascent " + scaled(box.ascent) +
                                       " /Descent " + scaled(box.descent) + " /CapHeight " + scaled(box.ascent) +
                                       " /StemV 80 /FontFile2 " + std::to_string(fontFile) + " 0 R >>");
  std::string widths = "[1 [";
  for (std::size_t code = 1; code < font.glyphs.size(); ++code) {
    widths += scaled(subset ? subset->advances[code] : 0);
    widths += code + 1 < font.glyphs.size() ? " " : "";
  }
  widths += "]]";
  objects_.WriteObject(cidFont, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                    " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                    " /FontDescriptor " +
                                    std::to_string(descriptor) + " 0 R /DW 1000 /W " + widths + " /CIDToGIDMap " +
                                    glyphMap + " >>");
  objects_.WriteStream(toUnicode, "", ToUnicodeMap(font.texts));
  objects_.WriteObject(font.object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                                        " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cidFont) +
                                        " 0 R] /ToUnicode " + std::to_string(toUnicode) + " 0 R >>");
}

std::string PdfFontSet::WriteFonts() {
  std::string entries;
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    WriteFont(fonts_[i], static_cast<int>(i));
    entries += "/" + ResourceName(static_cast<int>(i)) + " " + std::to_string(fonts_[i].object) + " 0 R ";
  }
  return entries;
}

}  // namespace tarvo
