#include "platform/TrueTypeSubset.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace tarvo {
namespace {

// Composite glyph flags.
constexpr std::uint16_t kArgsAreWords = 0x0001;
constexpr std::uint16_t kHaveScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHaveXYScale = 0x0040;
constexpr std::uint16_t kHaveTwoByTwo = 0x0080;

std::uint16_t U16(const QByteArray& b, qsizetype at) {
  return static_cast<std::uint16_t>((static_cast<std::uint8_t>(b[at]) << 8) | static_cast<std::uint8_t>(b[at + 1]));
}
std::uint32_t U32(const QByteArray& b, qsizetype at) { return (std::uint32_t{U16(b, at)} << 16) | U16(b, at + 2); }
void SetU16(QByteArray& b, qsizetype at, std::uint32_t v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v);
}
void SetU32(QByteArray& b, qsizetype at, std::uint32_t v) {
  SetU16(b, at, v >> 16);
  SetU16(b, at + 2, v);
}
void AppendU16(QByteArray& b, std::uint32_t v) {
  b.append(static_cast<char>(v >> 8));
  b.append(static_cast<char>(v));
}
void AppendU32(QByteArray& b, std::uint32_t v) {
  AppendU16(b, v >> 16);
  AppendU16(b, v);
}

std::uint32_t Checksum(const QByteArray& data) {
  std::uint32_t sum = 0;
  for (qsizetype i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (int k = 0; k < 4; ++k) word = (word << 8) | (i + k < data.size() ? static_cast<std::uint8_t>(data[i + k]) : 0);
    sum += word;
  }
  return sum;
}

struct Table {
  std::array<char, 4> tag;
  QByteArray data;
};

// The font file: the table directory, then the tables in tag order, each on
// four bytes; the head table's checksum adjustment makes the whole sum right.
QByteArray AssembleFont(std::vector<Table> tables) {
  std::sort(tables.begin(), tables.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
  const auto count = static_cast<std::uint16_t>(tables.size());
  std::uint16_t power = 1, log2 = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log2;
  }
  QByteArray font;
  AppendU32(font, 0x00010000);
  AppendU16(font, count);
  AppendU16(font, power * 16u);
  AppendU16(font, log2);
  AppendU16(font, count * 16u - power * 16u);
  std::uint32_t offset = 12 + 16u * count;
  qsizetype headAt = -1;
  for (const Table& t : tables) {
    font.append(t.tag.data(), 4);
    AppendU32(font, Checksum(t.data));
    AppendU32(font, offset);
    AppendU32(font, static_cast<std::uint32_t>(t.data.size()));
    if (t.tag == std::array<char, 4>{'h', 'e', 'a', 'd'}) headAt = offset;
    offset += static_cast<std::uint32_t>((t.data.size() + 3) & ~qsizetype{3});
  }
  for (const Table& t : tables) {
    font.append(t.data);
    font.append(QByteArray((4 - t.data.size() % 4) % 4, '\0'));
  }
  if (headAt >= 0) SetU32(font, headAt + 8, 0xB1B0AFBA - Checksum(font));
  return font;
}

Table Named(const char* tag, QByteArray data) { return {{tag[0], tag[1], tag[2], tag[3]}, std::move(data)}; }

}  // namespace

std::optional<TrueTypeSubset> SubsetTrueType(const std::function<QByteArray(const char* tag)>& table,
                                             std::vector<std::uint16_t>& glyphs) {
  QByteArray head = table("head");
  QByteArray hhea = table("hhea");
  QByteArray maxp = table("maxp");
  const QByteArray loca = table("loca");
  const QByteArray glyf = table("glyf");
  const QByteArray hmtx = table("hmtx");
  if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || loca.isEmpty() || glyf.isEmpty()) {
    return std::nullopt;
  }
  const bool longOffsets = U16(head, 50) != 0;
  const int glyphCount = U16(maxp, 4);
  const int metricCount = U16(hhea, 34);
  if (loca.size() < (glyphCount + 1) * (longOffsets ? 4 : 2) || metricCount == 0 || hmtx.size() < metricCount * 4) {
    return std::nullopt;
  }
  const auto glyphRange = [&](std::uint16_t g) -> std::pair<qsizetype, qsizetype> {
    if (g >= glyphCount) return {0, 0};
    const qsizetype from = longOffsets ? U32(loca, g * 4) : U16(loca, g * 2) * 2;
    const qsizetype to = longOffsets ? U32(loca, g * 4 + 4) : U16(loca, g * 2 + 2) * 2;
    if (from > to || to > glyf.size()) return {0, 0};
    return {from, to};
  };

  // Number the glyphs, the parts of composites after the glyphs asked for.
  if (glyphs.empty() || glyphs.front() != 0) glyphs.insert(glyphs.begin(), 0);
  std::unordered_map<std::uint16_t, std::uint16_t> numberOf;
  for (std::size_t i = 0; i < glyphs.size(); ++i) numberOf.emplace(glyphs[i], static_cast<std::uint16_t>(i));
  QByteArray newGlyf;
  QByteArray newLoca;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    const auto [from, to] = glyphRange(glyphs[i]);
    QByteArray data = glyf.mid(from, to - from);
    if (data.size() >= 10 && static_cast<std::int16_t>(U16(data, 0)) < 0) {
      // A composite: each part names a glyph, which gets its new number.
      qsizetype at = 10;
      for (;;) {
        if (at + 4 > data.size()) return std::nullopt;
        const std::uint16_t flags = U16(data, at);
        const std::uint16_t part = U16(data, at + 2);
        auto [found, added] = numberOf.emplace(part, static_cast<std::uint16_t>(glyphs.size()));
        if (added) {
          if (glyphs.size() >= 0xFFFF) return std::nullopt;
          glyphs.push_back(part);
        }
        SetU16(data, at + 2, found->second);
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
        if (flags & kHaveScale) at += 2;
        if (flags & kHaveXYScale) at += 4;
        if (flags & kHaveTwoByTwo) at += 8;
        if (!(flags & kMoreComponents)) break;
      }
    }
    newGlyf.append(data);
    newGlyf.append(QByteArray((4 - newGlyf.size() % 4) % 4, '\0'));
  }
  AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));

  TrueTypeSubset subset;
  QByteArray newHmtx;
  for (const std::uint16_t g : glyphs) {
    const int metric = std::min<int>(g, metricCount - 1);
    const std::uint16_t advance = U16(hmtx, metric * 4);
    // Glyphs past the last full metric keep the last advance and have their
    // own side bearing after the metrics.
    const qsizetype bearingAt =
        g < metricCount ? g * 4 + 2 : metricCount * 4 + (std::min<int>(g, glyphCount - 1) - metricCount) * 2;
    const std::uint16_t bearing = bearingAt + 2 <= hmtx.size() ? U16(hmtx, bearingAt) : 0;
    AppendU16(newHmtx, advance);
    AppendU16(newHmtx, bearing);
    subset.advances.push_back(advance);
  }
  const auto count = static_cast<std::uint32_t>(glyphs.size());
  SetU16(head, 50, 1);  // long offsets
  SetU32(head, 8, 0);   // the adjustment, made again over the new file
  SetU16(hhea, 34, count);
  SetU16(maxp, 4, count);

  subset.unitsPerEm = std::max<int>(16, U16(head, 18));
  subset.xMin = static_cast<std::int16_t>(U16(head, 36));
  subset.yMin = static_cast<std::int16_t>(U16(head, 38));
  subset.xMax = static_cast<std::int16_t>(U16(head, 40));
  subset.yMax = static_cast<std::int16_t>(U16(head, 42));
  subset.ascent = static_cast<std::int16_t>(U16(hhea, 4));
  subset.descent = static_cast<std::int16_t>(U16(hhea, 6));

  std::vector<Table> tables{Named("head", head),    Named("hhea", hhea),    Named("maxp", maxp),
                            Named("loca", newLoca), Named("glyf", newGlyf), Named("hmtx", newHmtx)};
  // The hinting programs go along as they are: the glyphs' instructions use them.
  for (const char* tag : {"cvt ", "fpgm", "prep"}) {
    QByteArray data = table(tag);
    if (!data.isEmpty()) tables.push_back(Named(tag, std::move(data)));
  }
  // A post table of version 3 (no glyph names) keeps renderers that look for one content.
  QByteArray post = table("post").left(32);
  if (post.size() == 32) {
    SetU32(post, 0, 0x00030000);
    tables.push_back(Named("post", std::move(post)));
  }
  subset.font = AssembleFont(std::move(tables));
  return subset;
}

}  // namespace tarvo
