#include <gtest/gtest.h>

#include "core/drawprops/PropertySetStore.h"
#include "core/pages/PageTextCommands.h"
#include "core/pages/PageTexts.h"
#include "core/pages/PagesHarness.h"

namespace tarvo {
namespace {

using pages_testing::PagesHarness;
using pages_testing::UniformPage;

struct ParseCase {
  std::string text;
  std::optional<TextCommand> command;
};

class TextCommandParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextCommandParse, TakesTheTrimmedValueAfterTheFirstEquals) {
  EXPECT_EQ(ParseTextCommand(GetParam().text), GetParam().command) << GetParam().text;
}

using K = TextCommandKind;
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCommandParse,
    ::testing::Values(ParseCase{"$$BestPage = 1F plans", TextCommand{K::BestPage, "1F plans"}},
                      ParseCase{"$$BestPage=a=b ", TextCommand{K::BestPage, "a=b"}},
                      ParseCase{"$$BestPageX = y", TextCommand{K::BestPage, "y"}},
                      // A double-byte space around the value goes too.
                      ParseCase{"$$DrawProp =\x81\x40 A3 print \t", TextCommand{K::DrawProp, "A3 print"}},
                      ParseCase{"$$BestPage", std::nullopt}, ParseCase{"$$BestPage =  ", std::nullopt},
                      ParseCase{"$BestPage = x", std::nullopt}, ParseCase{" $$BestPage = x", std::nullopt},
                      ParseCase{"$$bestpage = x", std::nullopt}));

fixtures::DrawingFields WithTexts(const std::vector<std::string>& texts) {
  fixtures::DrawingFields s = pages_testing::PlanFields();
  float y = 300;
  for (const std::string& text : texts) s.entities.texts.push_back({20, y -= 20, 200, y, text});
  return s;
}

TEST(PageTextCommands, ADrawingNamingASetOpensWithItsPages) {
  PagesHarness h;
  h.files.Put(h.SetPath("1F plans"),
              WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("ground", 1), UniformPage("roof", 3)}));
  ASSERT_TRUE(h.LoadPlan(WithTexts({"hello", "$$BestPage = 1F plans"})));
  EXPECT_EQ(h.Names(), (std::vector<std::string>{pagetexts::kBasePageName, "ground", "roof"}));
  EXPECT_EQ(h.store.CurrentFavouriteName(), "1F plans");
  // The base page holds the drawing's own states and is in effect.
  EXPECT_EQ(h.doc->Pages().Pages()[0].groupStates[5], 1);
  EXPECT_EQ(h.L().layerVisible[0x12], 0);
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST(PageTextCommands, TheLastSetNamedWinsAndMissingOrUnusableNamesAreIgnored) {
  PagesHarness h;
  h.files.Put(h.SetPath("a"), WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("from a", 1)}));
  h.files.Put(h.SetPath("b"), WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("from b", 1)}));
  // A file outside the folder that a name could reach.
  h.files.Put("/data/SysData/up.BPD", WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("up", 1)}));
  ASSERT_TRUE(h.LoadPlan(WithTexts({"$$BestPage = a", "$$BestPage = b", "$$BestPage = missing", "$$BestPage = ../up",
                                    "$$BestPage = ..", "$$BestPage = a\x01"})));
  EXPECT_EQ(h.Names(), (std::vector<std::string>{pagetexts::kBasePageName, "from b"}));
  EXPECT_EQ(h.store.CurrentFavouriteName(), "b");
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST(PageTextCommands, ADamagedSetLeavesTheDrawingLoaded) {
  PagesHarness h;
  std::vector<std::uint8_t> bytes = WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("p", 1)});
  bytes.resize(bytes.size() - 1);
  h.files.Put(h.SetPath("bad"), bytes);
  EXPECT_TRUE(h.LoadPlan(WithTexts({"$$BestPage = bad"})));
  EXPECT_TRUE(h.doc->IsLoaded());
  EXPECT_EQ(h.Names(), std::vector<std::string>{pagetexts::kBasePageName});
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{pagetexts::kDamagedSet + h.SetPath("bad")});
}

TEST(PageTextCommands, ADrawPropTextAppliesTheSetOfThatTitle) {
  PagesHarness h;
  PropertySetStore sets(h.settings, h.codec);
  DrawPropertySet set;
  set.Title = "A3 print";
  set.OutZoom = 70;
  sets.SavePropertySet(4, set);
  ASSERT_TRUE(h.LoadPlan(WithTexts({"$$DrawProp = A3 print", "$$DrawProp = no such title"})));
  EXPECT_DOUBLE_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_TRUE(h.prompts.shown.empty()) << "an unknown title says nothing";
}

}  // namespace
}  // namespace tarvo
