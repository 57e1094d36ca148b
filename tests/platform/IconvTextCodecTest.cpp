#include <gtest/gtest.h>

#include "platform/IconvTextCodec.h"

namespace tarvo {
namespace {

struct CodecCase {
  const char* name;
  std::string_view shiftJis;
  std::string_view utf8;
};

// Texts that survive the round trip unchanged.
const CodecCase kRoundTrips[] = {
    {"ascii", "ABC 123", "ABC 123"},
    {"mincho face", "\x82\x6C\x82\x72 \x96\xBE\x92\xA9", "ＭＳ 明朝"},
    {"half-width katakana", "\xB1\xB2\xB3\xDE", "ｱｲｳﾞ"},
    {"kanji and kana mixed", "\x90\x7D\x96\xCA\x82\xCC\x8E\x9A", "図面の字"},
    {"NEC special character", "\x87\x40", "①"},
    {"wave dash of code page 932", "\x81\x60", "～"},
};

TEST(IconvTextCodecTest, RoundTripsJapaneseText) {
  IconvTextCodec codec;
  for (const CodecCase& c : kRoundTrips) {
    EXPECT_EQ(codec.ToUtf8(c.shiftJis), c.utf8) << c.name;
    EXPECT_EQ(codec.FromUtf8(c.utf8), c.shiftJis) << c.name;
  }
}

TEST(IconvTextCodecTest, UndecodableBytesBecomeReplacementCharacters) {
  IconvTextCodec codec;
  const CodecCase cases[] = {
      {"trailing lone lead byte", "A\x82", "A\xEF\xBF\xBD"},
      {"lead byte before a byte that cannot trail",
       "\x82"
       "1",
       "\xEF\xBF\xBD"
       "1"},
      {"lead byte with an unassigned trail takes both",
       "\x85\x40"
       "B",
       "\xEF\xBF\xBD"
       "B"},
      {"only a lead byte", "\xE0", "\xEF\xBF\xBD"},
      {"empty", "", ""},
  };
  for (const CodecCase& c : cases) EXPECT_EQ(codec.ToUtf8(c.shiftJis), c.utf8) << c.name;
}

TEST(IconvTextCodecTest, CharactersWithoutShiftJisFormBecomeQuestionMarks) {
  IconvTextCodec codec;
  const CodecCase cases[] = {
      {"emoji", "a?b",
       "a\xF0\x9F\x98\x80"
       "b"},
      {"invalid UTF-8 byte", "?x",
       "\xFF"
       "x"},
      {"UTF-8 cut off at the end", "x?", "x\xE3\x81"},
  };
  for (const CodecCase& c : cases) EXPECT_EQ(codec.FromUtf8(c.utf8), c.shiftJis) << c.name;
}

}  // namespace
}  // namespace tarvo
