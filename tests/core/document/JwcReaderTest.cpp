#include <gtest/gtest.h>

#include <algorithm>

#include "core/document/JwcReader.h"
#include "core/model/JwRecords.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::BuildContainerStream;
using fixtures::BuildDrawing;
using fixtures::BuildSymbol;
using fixtures::DrawingFields;
using fixtures::SymbolFields;

JwcReadResult Read(const std::vector<std::uint8_t>& bytes) {
  MemoryByteSource source(bytes);
  return ReadJwcStream(source);
}

DrawingFields SmallDrawing() {
  DrawingFields s;
  s.entities.lines = {{0, 0, 100, 50, 1, 2, 0x12}, {5, 5, 6, 6, 2, 9, 0}};
  s.entities.arcs = {{10, 10, 5}};
  s.entities.texts = {{0, 0, 10, 0, "AB"}, {0, 0, 10, 0, "C"}};
  s.entities.points = {{1, 2, 3, 4}};
  return s;
}

TEST(JwcReader, ReadsADrawingAndLaysOutItsTables) {
  const auto bytes = BuildDrawing(SmallDrawing());
  const auto r = Read(bytes);
  ASSERT_EQ(r.status, JwcReadStatus::Ok);
  EXPECT_EQ(r.fileKind, jwc::kKindDrawing);
  EXPECT_FALSE(r.isContainer);
  EXPECT_EQ(r.jwcHeaderLength, 2389u);
  EXPECT_EQ(r.layout.lineCount, 2);
  EXPECT_EQ(r.layout.arcs, 44u);
  EXPECT_EQ(r.layout.texts, 44u + 32u);
  EXPECT_EQ(r.layout.pool, 76u + 48u);
  EXPECT_EQ(r.layout.poolLength, 5u);  // "AB\0C\0"
  EXPECT_EQ(r.layout.points, 124u + 5u);
  EXPECT_EQ(r.layout.total, 129u + 12u + 2048u + 256u);
  EXPECT_EQ(r.entityArea.size(), r.layout.total);
  const LineTable lines(r.entityArea.data(), 2);
  EXPECT_FLOAT_EQ(lines[0].x2, 100.0f);
  EXPECT_EQ(lines[0].layer, 0x12);
  EXPECT_EQ(lines[1].pen, 9);
}

TEST(JwcReader, ExtendedHeaderIsRecognisedByByte22) {
  DrawingFields s = SmallDrawing();
  s.extended = true;
  s.groupScale[5] = 2.5;
  const auto r = Read(BuildDrawing(s));
  ASSERT_EQ(r.status, JwcReadStatus::Ok);
  EXPECT_EQ(r.fileKind, jwc::kKindExtendedDrawing);
  EXPECT_EQ(r.jwcHeaderLength, 2421u);
  EXPECT_DOUBLE_EQ(r.drawing.groupScale[5], 2.5);  // stored as float32
  EXPECT_EQ(jwc::LayerOffsets(true).groupEditable, 1861u);
  EXPECT_EQ(jwc::LayerOffsets(false).groupEditable, 1829u);
}

TEST(JwcReader, EmptyPoolBoundsPutThePointsRightAfterTheTexts) {
  DrawingFields s;
  s.entities.texts = {{0, 0, 1, 0, ""}};
  s.entities.points = {{7, 8}};
  s.poolBounds = "0,0,0,0";
  auto bytes = BuildDrawing(s);
  // The builder stored one NUL for the empty text; take it out so the file matches an empty pool.
  bytes.erase(bytes.begin() + 2389 + 24);
  const auto r = Read(bytes);
  ASSERT_EQ(r.status, JwcReadStatus::Ok);
  EXPECT_EQ(r.layout.poolLength, 0u);
  EXPECT_EQ(r.layout.points, 24u);
  EXPECT_FLOAT_EQ(PointTable(r.entityArea.data() + r.layout.points, 1)[0].x, 7.0f);
}

TEST(JwcReader, SymbolHasPointsBeforeTexts) {
  SymbolFields s;
  s.entities.lines = {{0, 0, 1, 1}};
  s.entities.points = {{3, 4}};
  s.entities.texts = {{0, 0, 1, 0, "S"}};
  const auto r = Read(BuildSymbol(s));
  ASSERT_EQ(r.status, JwcReadStatus::Ok);
  EXPECT_EQ(r.fileKind, jwc::kKindSymbol);
  EXPECT_EQ(r.symbol.pointCount, 1);
  EXPECT_EQ(r.symbol.textCount, 1);
  EXPECT_EQ(r.layout.points, 22u);
  EXPECT_EQ(r.layout.texts, 34u);
  EXPECT_EQ(r.layout.pool, 58u);
  EXPECT_EQ(r.layout.total, 60u);
}

TEST(JwcReader, ContainerKeepsHeaderAndStateAndRecognisesByContent) {
  const auto jwcBytes = BuildDrawing(SmallDrawing());
  fixtures::ContainerFields c;
  c.displayState = std::vector<std::uint8_t>(400, 0xAB);
  const auto r = Read(BuildContainerStream(jwcBytes, c));
  ASSERT_EQ(r.status, JwcReadStatus::Ok);
  EXPECT_TRUE(r.isContainer);
  EXPECT_EQ(r.displayState.size(), 400u);
  EXPECT_FALSE(r.stateTooLong);
  EXPECT_TRUE(std::equal(jwcBytes.begin(), jwcBytes.begin() + 2389, r.JwcHeader()));
}

TEST(JwcReader, LongerStateIsReadWholeAndMarked) {
  fixtures::ContainerFields c;
  c.displayState = std::vector<std::uint8_t>(900, 1);
  const auto r = Read(BuildContainerStream(BuildDrawing(SmallDrawing()), c));
  ASSERT_EQ(r.status, JwcReadStatus::Ok);
  EXPECT_TRUE(r.stateTooLong);
  EXPECT_EQ(r.displayState.size(), 768u);
}

struct BadInput {
  const char* name;
  std::vector<std::uint8_t> bytes;
  JwcReadStatus expected;
};

std::vector<std::uint8_t> WithNumericList(const std::string& list) {
  DrawingFields s;
  s.numericList = list;
  return BuildDrawing(s);
}

std::vector<std::uint8_t> WithPoolBounds(const std::string& bounds) {
  DrawingFields s;
  s.poolBounds = bounds;
  return BuildDrawing(s);
}

std::vector<std::uint8_t> ContainerWithStateLength(std::int32_t length) {
  fixtures::ContainerFields c;
  c.stateLength = length;
  return BuildContainerStream(BuildDrawing(SmallDrawing()), c);
}

std::vector<std::uint8_t> ListWithoutNul() {
  auto bytes = BuildDrawing(DrawingFields{});
  std::fill(bytes.begin() + 200, bytes.begin() + 1709, '7');  // list and pool bounds all digits, no NUL
  return bytes;
}

class JwcReaderBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(JwcReaderBadInput, IsRefusedSafely) {
  const auto r = Read(GetParam().bytes);
  EXPECT_EQ(r.status, GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JwcReaderBadInput,
    ::testing::Values(BadInput{"short", std::vector<std::uint8_t>(399, 0), JwcReadStatus::Unreadable},
                      BadInput{"no signature", std::vector<std::uint8_t>(3000, 'x'), JwcReadStatus::Unreadable},
                      BadInput{"compound file",
                               [] {
                                 std::vector<std::uint8_t> b(4096, 0);
                                 const std::uint8_t sig[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
                                 std::copy(std::begin(sig), std::end(sig), b.begin());
                                 return b;
                               }(),
                               JwcReadStatus::Unreadable},
                      BadInput{"truncated entity area",
                               [] {
                                 DrawingFields s = SmallDrawing();
                                 s.truncateBy = 1;
                                 return BuildDrawing(s);
                               }(),
                               JwcReadStatus::Damaged},
                      BadInput{"negative count", WithNumericList("-1,0,0,0"), JwcReadStatus::Damaged},
                      BadInput{"counts beyond the file", WithNumericList("2000000000,2000000000,2000000000,2000000000"),
                               JwcReadStatus::Damaged},
                      BadInput{"pool end below base", WithPoolBounds("100,0,10,0"), JwcReadStatus::Damaged},
                      BadInput{"lists without NUL", ListWithoutNul(), JwcReadStatus::Damaged},
                      BadInput{"negative symbol pool",
                               [] {
                                 SymbolFields s;
                                 s.numericList = "0,0,0,0,0,0,1,-5,1";
                                 return BuildSymbol(s);
                               }(),
                               JwcReadStatus::Damaged},
                      BadInput{"negative state length", ContainerWithStateLength(-1), JwcReadStatus::Damaged},
                      BadInput{"state length beyond the stream", ContainerWithStateLength(1 << 30),
                               JwcReadStatus::Damaged},
                      BadInput{"short drawing header",
                               [] {
                                 auto b = BuildDrawing(DrawingFields{});
                                 b.resize(1000);
                                 return b;
                               }(),
                               JwcReadStatus::Damaged}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace tarvo
