/*
 * Builds a TrueType collection in memory from faces Qt has already loaded and registers it with
 * the application's fonts. Each face's tables are copied as they are, except for a new name table
 * that gives the face its own family name. All table offsets count from the start of the
 * collection, so the size of the header and directories is worked out before any table is placed.
 * Numbers are written big-endian, as the format demands.
 */
#include "FontCollection.h"

#include <QFont>
#include <QFontDatabase>
#include <array>

namespace tarvo::test {
namespace {

// What Qt needs of a face to list and draw it; the name table is made anew.
constexpr std::array kTables{"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                             "hmtx", "loca", "maxp", "post", "prep", "vhea", "vmtx"};

// Only the low 16 bits are kept; AppendU32 relies on this when it passes its whole value for the
// lower half.
void AppendU16(QByteArray& b, std::uint32_t v) {
  b.append(static_cast<char>(v >> 8));
  b.append(static_cast<char>(v));
}
void AppendU32(QByteArray& b, std::uint32_t v) {
  AppendU16(b, v >> 16);
  AppendU16(b, v);
}

// Adds the data up as big-endian 32-bit words, wrapping on overflow, with a short last word filled
// up with zeros: 01 02 03 04 05 gives 0x01020304 + 0x05000000 = 0x06020304.
std::uint32_t Checksum(const QByteArray& data) {
  std::uint32_t sum = 0;
  for (qsizetype i = 0; i < data.size(); i += 4) {
    std::uint32_t word = 0;
    for (int k = 0; k < 4; ++k) word = (word << 8) | (i + k < data.size() ? static_cast<std::uint8_t>(data[i + k]) : 0);
    sum += word;
  }
  return sum;
}

// A name table of the family, its style, full and PostScript names, for Windows in Unicode.
QByteArray NameTable(const QString& family) {
  QString postScript = family;
  postScript.remove(' ');
  const std::array<std::pair<int, QString>, 4> names{
      {{1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, postScript}}};
  QByteArray table, strings;
  AppendU16(table, 0);
  AppendU16(table, names.size());
  // Where the texts start: after the 6-byte header and four 12-byte records, at 54.
  AppendU16(table, 6 + 12 * names.size());
  for (const auto& [id, text] : names) {
    // The text's offset is taken before the text is appended, so it marks its start. For a family
    // of 23 letters the first record has length 46 at offset 0, and "Regular" has length 14 at
    // offset 46.
    for (const std::uint32_t v :
         {3u, 1u, 0x409u, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(text.size() * 2),
          static_cast<std::uint32_t>(strings.size())}) {
      AppendU16(table, v);
    }
    for (const QChar c : text) AppendU16(strings, c.unicode());
  }
  return table + strings;
}

}  // namespace

QByteArray FontCollectionOf(const std::vector<std::pair<QRawFont, QString>>& faces) {
  std::vector<std::vector<std::pair<const char*, QByteArray>>> tables(faces.size());
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (const char* tag : kTables) {
      QByteArray data = faces[f].first.fontTable(tag);
      if (!data.isEmpty()) tables[f].emplace_back(tag, std::move(data));
    }
    tables[f].emplace_back("name", NameTable(faces[f].second));
  }
  // The header and every face's directory first, then the tables of all.
  std::uint32_t offset = 12 + 4 * static_cast<std::uint32_t>(faces.size());
  std::vector<std::uint32_t> directories;
  for (const auto& face : tables) {
    // With two faces of 15 tables each, the directories start at 20 and 272. After the loop,
    // offset is 524, where the table data begins.
    directories.push_back(offset);
    offset += 12 + 16 * static_cast<std::uint32_t>(face.size());
  }
  QByteArray collection("ttcf");
  AppendU32(collection, 0x00010000);
  AppendU32(collection, static_cast<std::uint32_t>(faces.size()));
  for (const std::uint32_t at : directories) AppendU32(collection, at);
  QByteArray data;
  for (auto& face : tables) {
    // Readers may search a directory by halves, so its tags must be in order; "name", added last,
    // moves between "maxp" and "post".
    std::sort(face.begin(), face.end(), [](const auto& a, const auto& b) { return qstrcmp(a.first, b.first) < 0; });
    const auto count = static_cast<std::uint16_t>(face.size());
    std::uint16_t power = 1, log2 = 0;
    // Finds the largest power of two within the count. For 15 tables that is 8 with log2 3, so the
    // search fields are 128, 3 and 112.
    while (power * 2 <= count) {
      power *= 2;
      ++log2;
    }
    AppendU32(collection, 0x00010000);
    for (const std::uint32_t v : {std::uint32_t{count}, power * 16u, std::uint32_t{log2}, count * 16u - power * 16u}) {
      AppendU16(collection, v);
    }
    for (const auto& [tag, bytes] : face) {
      collection.append(tag, 4);
      AppendU32(collection, Checksum(bytes));
      AppendU32(collection, offset + static_cast<std::uint32_t>(data.size()));
      AppendU32(collection, static_cast<std::uint32_t>(bytes.size()));
      data.append(bytes);
      // Fills up to a multiple of four so that the next table starts aligned; the directory keeps
      // the unpadded length.
      data.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
    }
  }
  return collection + data;
}

bool RegisterIpaCollection() {
  static const bool registered = [] {
    std::vector<std::pair<QRawFont, QString>> faces;
    for (const auto& [installed, named] :
         {std::pair{"IPAMincho", "Tarvo Collection Mincho"}, std::pair{"IPAGothic", kCollectionGothic}}) {
      QFont font;
      font.setFamilies({QString::fromLatin1(installed)});
      const QRawFont raw = QRawFont::fromFont(font);
      // Qt substitutes another face for a missing family, so only the name of the font it returned
      // shows whether the wanted one is installed.
      if (raw.familyName() != QLatin1String(installed)) return false;
      faces.emplace_back(raw, QString::fromLatin1(named));
    }
    const int id = QFontDatabase::addApplicationFontFromData(FontCollectionOf(faces));
    // A failed load gives the id -1, which has no families. Looking for the second face also shows
    // that Qt read past the first.
    return QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(kCollectionGothic));
  }();
  return registered;
}

}  // namespace tarvo::test
