/*
 * Checks how search words find a drawing by its title, group names, layer names and texts, which
 * are held as Shift-JIS bytes. A query is built either from words already in Shift-JIS or from one
 * typed UTF-8 line that a codec converts, and is then matched against a drawing built in memory.
 * The result is empty when the drawing is not found, and otherwise tells where the words were
 * seen. The table of single texts covers the folding of letters and the reading of two-byte
 * characters.
 */
#include <gtest/gtest.h>

#include "core/browser/SearchQuery.h"
#include "fixtures/AsciiCodec.h"

namespace tarvo {
namespace {

// One text in a drawing, and whether the words find it.
struct MatchCase {
  const char* what;
  std::string text;  // Shift-JIS
  std::vector<std::string> words;
  bool found;
};

// The text gets index 0, so texts a test adds later count from 1.
DrawingTexts WithText(const std::string& text) {
  DrawingTexts drawing;
  drawing.status = JwcReadStatus::Ok;
  drawing.texts.push_back({text});
  return drawing;
}

class SearchQueryMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(SearchQueryMatch, FindsTheTextOrNot) {
  const MatchCase& c = GetParam();
  const SearchQuery query = SearchQuery::FromShiftJisWords(c.words);
  EXPECT_EQ(query.Match(WithText(c.text)).has_value(), c.found) << c.what;
}

// Both sides are folded before they are compared, so either may hold the wide or the narrow form.
// Half-width \xC0\xDE is two characters, a letter and its voiced mark, yet has to equal the single
// full-width \x83\x5F and not the plain \x83\x5E. Bytes are read in pairs after a lead byte: in
// \x83\x41 the 0x41 is a trail byte, so the word "A" must not find it.
INSTANTIATE_TEST_SUITE_P(
    Rules, SearchQueryMatch,
    ::testing::Values(MatchCase{"small and capital letters", "Stair B", {"sTAIR"}, true},
                      MatchCase{"full-width letters", "\x82\x93\x82\x94\x82\x81\x82\x89\x82\x92", {"STAIR"}, true},
                      MatchCase{"full-width digits and capitals", "\x82\x51\x82\x65 plan", {"2f"}, true},
                      MatchCase{"a typed full-width word in a half-width text", "2F", {"\x82\x51\x82\x86"}, true},
                      MatchCase{"half-width katakana with a voiced mark",
                                "\xB6\xB2\xC0\xDE\xDD",                // ｶｲﾀﾞﾝ
                                {"\x83\x4A\x83\x43\x83\x5F\x83\x93"},  // カイダン
                                true},
                      MatchCase{"a voiced character is not its plain one", "\xC0\xDE", {"\x83\x5E"}, false},  // ﾀﾞ, タ
                      MatchCase{"full-width katakana found by half-width",
                                "\x83\x70\x83\x43\x83\x76",
                                {"\xCA\xDF\xB2\xCC\xDF"},
                                true},  // パイプ, ﾊﾟｲﾌﾟ
                      MatchCase{"Greek small and capital", "\x83\xBF", {"\x83\x9F"}, true},
                      MatchCase{"ideographic space as a space", "2F\x81\x40stair", {"2F stair"}, true},
                      MatchCase{"a trail byte is no letter of its own", "\x83\x41", {"A"}, false},  // ア holds 0x41
                      MatchCase{"a trail byte after a lead byte 0x81", "x\x81\x61", {"a"}, false},
                      MatchCase{
                          "a lead byte without trail keeps what follows readable", "\x82\x20stair", {"STAIR"}, true},
                      MatchCase{"a lead byte at the end", "stair\x82", {"stair"}, true},
                      MatchCase{"stray bytes match no question mark", "\x80\xA0\xFD\xFE\xFF", {"?"}, false},
                      MatchCase{"a word that is not Shift-JIS matches nothing", "\x82\x20", {"\x82\x20"}, false},
                      MatchCase{"a word cut in half matches nothing", "\x8A\x4B", {"\x8A"}, false},
                      MatchCase{"a word not in the text", "stair", {"roof"}, false}));

TEST(SearchQuery, FindsEveryWordAnywhereInTheDrawing) {
  DrawingTexts drawing = WithText("first floor");
  drawing.title = "2F plan";
  drawing.groupNames[3] = "\x8A\x4B\x92\x69";  // 階段
  drawing.layerNames[0x21] = "STAIR";
  drawing.texts.push_back({"stairs up"});
  drawing.texts.push_back({""});
  drawing.texts.push_back({"the stair again"});

  // Each word may be found in a different place: "2f" is only in the title, the Japanese word only
  // in group 3, and "stair" in layer 0x21 and in texts 1 and 3. The empty text at index 2 is
  // passed over but still counts in the numbering.
  const auto match = SearchQuery::FromShiftJisWords({"2f", "stair", "\x8A\x4B\x92\x69"}).Match(drawing);
  ASSERT_TRUE(match.has_value());
  EXPECT_TRUE(match->title);
  EXPECT_EQ(match->groups, std::vector<int>{3});
  EXPECT_EQ(match->layers, std::vector<int>{0x21});
  EXPECT_EQ(match->texts, (std::vector<int>{1, 3}));

  // One word found is not enough: "2f" is in the title, but "roof" is nowhere. A query without
  // words finds nothing rather than everything.
  EXPECT_FALSE(SearchQuery::FromShiftJisWords({"2f", "roof"}).Match(drawing).has_value());
  EXPECT_FALSE(SearchQuery::FromShiftJisWords({}).Match(drawing).has_value());
}

TEST(SearchQuery, TypedWordsAreApartBySpacesOfEitherWidth) {
  fixtures::AsciiCodec codec;
  DrawingTexts drawing = WithText("roof");
  drawing.title = "2F";
  // \xE3\x80\x80 is the ideographic space in UTF-8. Together with the tab and the outer blanks it
  // leaves two words, one found in the title and one in the text.
  EXPECT_TRUE(SearchQuery::FromTyped("  2f\t\xE3\x80\x80ROOF ", codec).Match(drawing).has_value());
  EXPECT_FALSE(SearchQuery::FromTyped("2f\xE3\x80\x80stair", codec).Match(drawing).has_value());
  EXPECT_TRUE(SearchQuery::FromTyped(" \xE3\x80\x80 ", codec).Empty());
}

// A codec that has no code page 932 form for one character writes '?'.
class QuestionMarkCodec final : public TextCodec {
 public:
  std::string ToUtf8(std::string_view text) const override { return std::string(text); }
  std::string FromUtf8(std::string_view text) const override {
    std::string out(text);
    // The character takes four bytes in UTF-8, and all four give way to the one '?'.
    if (const auto at = out.find("\xF0\x9F\x8F\xA0"); at != std::string::npos) out.replace(at, 4, "?");
    return out;
  }
};

TEST(SearchQuery, AWordTheCodePageCannotHoldMatchesNothing) {
  const QuestionMarkCodec codec;
  // The text holds "house?" on purpose: a query that took the codec's '?' for a typed one would
  // find it.
  const DrawingTexts drawing = WithText("house? yes");
  EXPECT_FALSE(SearchQuery::FromTyped("house\xF0\x9F\x8F\xA0", codec).Match(drawing).has_value());
  // The word still counts as typed, so a search that can find nothing stays distinct from an empty
  // search line.
  EXPECT_FALSE(SearchQuery::FromTyped("house\xF0\x9F\x8F\xA0", codec).Empty());
  EXPECT_TRUE(SearchQuery::FromTyped("house?", codec).Match(drawing).has_value());
}

}  // namespace
}  // namespace tarvo
