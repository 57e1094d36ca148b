// Words typed in UTF-8, through code page 932 as the desktop and the
// command-line tool encode them, against the Shift-JIS texts of drawings.
#include <gtest/gtest.h>

#include "core/browser/SearchQuery.h"
#include "platform/IconvTextCodec.h"

namespace tarvo {
namespace {

struct TypedCase {
  const char* what;
  const char* typed;  // UTF-8
  std::string text;   // Shift-JIS
  bool found;
};

class TypedSearch : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedSearch, FindsTheTextOrNot) {
  const TypedCase& c = GetParam();
  const IconvTextCodec codec;
  DrawingTexts drawing;
  drawing.texts.push_back({c.text});
  EXPECT_EQ(SearchQuery::FromTyped(c.typed, codec).Match(drawing).has_value(), c.found) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ThroughCodePage932, TypedSearch,
    ::testing::Values(
        TypedCase{"full-width katakana typed, half-width in the text", "カイダン", "\xB6\xB2\xC0\xDE\xDD", true},
        TypedCase{"half-width typed, full-width in the text", "ｶｲﾀﾞﾝ", "\x83\x4A\x83\x43\x83\x5F\x83\x93", true},
        TypedCase{"full-width capitals typed, small letters in the text", "ＳＴＡＩＲ", "stair", true},
        TypedCase{"the ideographic space parts words", "階段　2F", "2F \x8A\x4B\x92\x69", true},
        TypedCase{"a character code page 932 does not hold", "階\xF0\x9F\x8F\xA0", "\x8A\x4B?", false},
        TypedCase{"kanji found in a longer text", "段", "\x8A\x4B\x92\x69\x8F\xE3", true}));

}  // namespace
}  // namespace tarvo
