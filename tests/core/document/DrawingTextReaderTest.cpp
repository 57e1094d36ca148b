/*
 * Holds ReadDrawingTexts, which picks only names and texts out of a drawing, to the results of the
 * full reader. ExpectSameAsFullReader runs both over the same bytes and compares status first,
 * then every name and text record. Fixtures supplies drawings, symbols and containers for the
 * tests that compare whole files, count the bytes read and cut files short. One further test
 * checks literal values.
 */
#include <gtest/gtest.h>

#include "core/document/DrawingTextReader.h"
#include "core/document/JwcReader.h"
#include "core/document/LoadedDrawing.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::BuildContainerStream;
using fixtures::BuildDrawing;
using fixtures::BuildSymbol;
using fixtures::DrawingFields;
using fixtures::EntityLists;
using fixtures::SymbolFields;

// Hands out the bytes and counts those it really read; skipping reads nothing.
class CountingSource final : public ByteSource {
 public:
  explicit CountingSource(const std::vector<std::uint8_t>& bytes) : inner_(bytes) {}
  std::size_t Read(std::uint8_t* dst, std::size_t n) override {
    const std::size_t got = inner_.Read(dst, n);
    // Counts what arrived rather than what was asked for, since a read near the end can return
    // fewer than n bytes.
    read += got;
    return got;
  }
  std::uint64_t Remaining() const override { return inner_.Remaining(); }
  // Passed on so that inner_ moves forward while the count stays as it was.
  bool Skip(std::uint64_t n) override { return inner_.Skip(n); }
  std::uint64_t read = 0;

 private:
  MemoryByteSource inner_;
};

// The 500 lines give the byte-counting test something large to miss. The four texts cover a
// double-byte string, an empty one, one with flags set and one whose address lies outside the
// pool.
EntityLists ManyEntities() {
  EntityLists e;
  for (int i = 0; i < 500; ++i) e.lines.push_back({float(i), 0, float(i), 100, 1, 1, 0});
  e.arcs = {{10, 10, 5}, {20, 20, 8}};
  e.texts = {{10, 20, 60, 20, "\x8A\x4B\x92\x69 stair", 1, 0x12, 0},  // "階段 stair"
             {0, 0, 10, 0, "", 2, 0, 0},
             {5, 6, 7, 8, "vertical", 3, 0x01, 32},
             {1, 1, 2, 2, "outside the pool", 1, 0, 0, 0xFFFF0}};
  e.points = {{1, 2, 3, 4}, {5, 6, 7, 1}};
  return e;
}

// Names sit at the last group (15) and the last layer (0xFF) as well as near the start, so a
// reader that stops early or shifts an index is noticed.
DrawingFields NamedDrawing(bool extended) {
  DrawingFields d;
  d.extended = extended;
  d.title = "\x81\x40 2F plan \x81\x40";  // padded with ideographic spaces
  d.groupNames[1] = "\x8C\x9A\x95\xA8";   // "建物"
  d.groupNames[15] = "sixteen chars 16";
  d.layerNames[0x12] = "walls";
  d.layerNames[0xFF] = "lastname";
  d.entities = ManyEntities();
  return d;
}

SymbolFields Symbol() {
  SymbolFields s;
  s.divisor = 2;
  s.scale = 50;
  s.entities = ManyEntities();
  return s;
}

// What the full reader, as a document adopts a read, makes of the bytes.
void ExpectSameAsFullReader(const std::vector<std::uint8_t>& bytes) {
  // Each reader gets a source of its own, because reading one moves its position.
  MemoryByteSource fullSource(bytes);
  JwcReadResult full = ReadJwcStream(fullSource);
  MemoryByteSource fastSource(bytes);
  const DrawingTexts fast = ReadDrawingTexts(fastSource);
  // A failed ASSERT leaves only this helper, so the calling test goes on to its next input. Two
  // equal refusals count as agreement, and there is then no drawing to compare.
  ASSERT_EQ(fast.status, full.status);
  if (full.status != JwcReadStatus::Ok) return;
  LoadedDrawing loaded;
  loaded.Adopt(full);
  EXPECT_EQ(fast.title, loaded.DrawingTitle());
  EXPECT_EQ(fast.isSymbol, loaded.IsSymbol());
  for (int g = 0; g < 16; ++g) EXPECT_EQ(fast.groupNames[g], loaded.GroupName(g)) << "group " << g;
  for (int l = 0; l < 256; ++l) EXPECT_EQ(fast.layerNames[l], loaded.LayerName(l)) << "layer " << l;
  const TextTable& texts = loaded.Tables().texts;
  ASSERT_EQ(fast.texts.size(), static_cast<std::size_t>(texts.size()));
  for (std::int32_t i = 0; i < texts.size(); ++i) {
    const DrawingText& text = fast.texts[static_cast<std::size_t>(i)];
    const JwTextRecord record = texts[i];
    EXPECT_EQ(text.string, loaded.TextString(i)) << "text " << i;
    EXPECT_EQ(text.x1, record.x1);
    EXPECT_EQ(text.y1, record.y1);
    EXPECT_EQ(text.x2, record.x2);
    EXPECT_EQ(text.y2, record.y2);
    EXPECT_EQ(text.kind, record.kind);
    EXPECT_EQ(text.layer, record.layer);
    EXPECT_EQ(text.flags, record.flags);
  }
}

struct Fixture {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

// Every entry must be readable and hold the 500 lines of ManyEntities, because
// SkipsTheTablesItDoesNotNeed asserts an Ok status and subtracts that many records for each one.
std::vector<Fixture> Fixtures() {
  DrawingFields emptyPool;
  emptyPool.poolBounds = "0,0,0,0";
  emptyPool.entities.lines = ManyEntities().lines;
  emptyPool.entities.points = {{1, 2, 3, 4}};
  return {{"drawing", BuildDrawing(NamedDrawing(false))},
          {"extended drawing", BuildDrawing(NamedDrawing(true))},
          {"symbol", BuildSymbol(Symbol())},
          {"container", BuildContainerStream(BuildDrawing(NamedDrawing(false)))},
          {"container of a symbol", BuildContainerStream(BuildSymbol(Symbol()))},
          {"empty pool", BuildDrawing(emptyPool)}};
}

TEST(DrawingTextReader, ReadsTheNamesAndTextsTheFullReaderReads) {
  for (const Fixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.name);
    ExpectSameAsFullReader(fixture.bytes);
  }
}

// The comparison with the full reader would still pass if both readers made the same mistake; the
// literal values here would not.
TEST(DrawingTextReader, GivesTheTextsWithWhereTheyStand) {
  const std::vector<std::uint8_t> bytes = BuildDrawing(NamedDrawing(false));
  MemoryByteSource source(bytes);
  const DrawingTexts texts = ReadDrawingTexts(source);
  ASSERT_EQ(texts.status, JwcReadStatus::Ok);
  EXPECT_EQ(texts.title, "2F plan");
  EXPECT_EQ(texts.groupNames[1], "\x8C\x9A\x95\xA8");
  EXPECT_EQ(texts.groupNames[15], "sixteen chars 16");  // a name filling its field has no NUL
  EXPECT_EQ(texts.layerNames[0xFF], "lastname");
  ASSERT_EQ(texts.texts.size(), 4u);
  // The string is expected in the file's own double-byte encoding, with no conversion.
  EXPECT_EQ(texts.texts[0].string, "\x8A\x4B\x92\x69 stair");
  EXPECT_EQ(texts.texts[0].x2, 60);
  EXPECT_EQ(texts.texts[0].layer, 0x12);
  EXPECT_EQ(texts.texts[2].flags, 32);
  EXPECT_EQ(texts.texts[3].string, "");  // its address lies outside the pool
}

// The lines, arcs and points are skipped, not read: of a drawing with 500
// lines only the header, the text records, the pool and the names come in.
TEST(DrawingTextReader, SkipsTheTablesItDoesNotNeed) {
  for (const Fixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.name);
    CountingSource source(fixture.bytes);
    ASSERT_EQ(ReadDrawingTexts(source).status, JwcReadStatus::Ok);
    // The + 1 turns "less than" into "at most": the bytes read may not exceed the file size less
    // 500 line records. Adding on the left avoids an unsigned subtraction that could wrap.
    EXPECT_LT(source.read + 500 * jwc::kLineRecordSize, fixture.bytes.size() + 1);
  }
}

// Cut at every length, or with a container's display state announced longer
// than it is, a file is refused exactly when the full reader refuses it.
TEST(DrawingTextReader, RefusesWhatTheFullReaderRefuses) {
  for (const Fixture& fixture : Fixtures()) {
    SCOPED_TRACE(fixture.name);
    // Starts with an empty file. Since 7 shares no factor with 8, the lengths 0, 7, 14, 21 and so
    // on reach every remainder modulo 8, so cuts fall inside multi-byte fields as well as between
    // them.
    for (std::size_t length = 0; length < fixture.bytes.size(); length += 7) {
      SCOPED_TRACE(length);
      ExpectSameAsFullReader({fixture.bytes.begin(), fixture.bytes.begin() + static_cast<std::ptrdiff_t>(length)});
    }
  }
  fixtures::ContainerFields longState;
  longState.stateLength = 100000;
  ExpectSameAsFullReader(BuildContainerStream(BuildDrawing(NamedDrawing(false)), longState));
  DrawingFields negative = NamedDrawing(false);
  // For this count and the huge one below, the test asks only that both readers give the same
  // status, not which one.
  negative.numericList = "0,0,-3,0";
  ExpectSameAsFullReader(BuildDrawing(negative));
  DrawingFields hugeCount = NamedDrawing(false);
  hugeCount.numericList = "0,0,2000000000,0";
  ExpectSameAsFullReader(BuildDrawing(hugeCount));
}

}  // namespace
}  // namespace tarvo
