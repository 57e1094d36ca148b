#include <gtest/gtest.h>

#include <limits>

#include "core/model/LengthPrefixedString.h"

namespace tarvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

struct PrefixCase {
  std::size_t length;
  Bytes prefix;
};

class LengthPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(LengthPrefix, IsWrittenAndReadBack) {
  const PrefixCase& c = GetParam();
  std::string text(c.length, 'x');
  if (!text.empty()) text.back() = 'z';
  Bytes out;
  AppendLengthPrefixed(out, text);
  ASSERT_EQ(out.size(), c.prefix.size() + c.length);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c.prefix.size())), c.prefix);
  out.push_back(0x42);  // whatever follows stays unread
  MemoryByteSource source(out);
  SourceReader reader(source);
  EXPECT_EQ(ReadLengthPrefixed(reader, kAnyLength), text);
  EXPECT_EQ(reader.Remaining(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LengthPrefix,
                         ::testing::Values(PrefixCase{0, {0x00}}, PrefixCase{254, {0xFE}},
                                           PrefixCase{255, {0xFF, 0xFF, 0x00}}, PrefixCase{300, {0xFF, 0x2C, 0x01}},
                                           PrefixCase{65533, {0xFF, 0xFD, 0xFF}},
                                           PrefixCase{65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                                           PrefixCase{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

TEST(LengthPrefixedString, AWideStringMarkIsSkippedAndThePrefixReadAgain) {
  const Bytes bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x03, 'a', 'b', 'c'};
  MemoryByteSource source(bytes);
  SourceReader reader(source);
  EXPECT_EQ(ReadLengthPrefixed(reader, kAnyLength), "abc");
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(LengthPrefixedString, ALengthPastTheEndReadsNothing) {
  for (const Bytes& bytes : {Bytes{}, Bytes{0x05, 'a', 'b'}, Bytes{0xFF, 0x01}, Bytes{0xFF, 0xFE, 0xFF},
                             Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}}) {
    MemoryByteSource source(bytes);
    SourceReader reader(source);
    EXPECT_EQ(ReadLengthPrefixed(reader, kAnyLength), std::nullopt) << bytes.size();
  }
}

TEST(LengthPrefixedString, AStringLongerThanItsFieldIsRefusedBeforeItIsRead) {
  Bytes bytes;
  AppendLengthPrefixed(bytes, std::string(300, 'n'));
  for (const auto& [longest, read] : {std::pair{300u, true}, std::pair{299u, false}}) {
    MemoryByteSource source(bytes);
    SourceReader reader(source);
    EXPECT_EQ(ReadLengthPrefixed(reader, longest).has_value(), read) << longest;
    if (!read) {
      EXPECT_EQ(reader.Remaining(), 300u) << "the text itself stays unread";
    }
  }
}

TEST(LengthPrefixedString, AReaderHeldToFewerBytesSeesTheFileEndThere) {
  Bytes bytes;
  AppendLengthPrefixed(bytes, "abcdef");
  MemoryByteSource source(bytes);
  SourceReader reader(source, 5);
  EXPECT_TRUE(reader.CutShort());
  EXPECT_EQ(ReadLengthPrefixed(reader, kAnyLength), std::nullopt);
}

}  // namespace
}  // namespace tarvo
