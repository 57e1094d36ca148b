// The draw property editor's work on the sets in the settings.
#include <gtest/gtest.h>

#include "core/drawprops/DrawPropsMessages.h"
#include "core/drawprops/EditorTestSupport.h"

namespace tarvo {
namespace {

using drawprops_testing::EditorTest;
using drawprops_testing::FillSlotsExcept;
using drawprops_testing::PutTitle;
using drawprops_testing::SampleSet;
using drawprops_testing::ScriptedTitles;

TEST_F(EditorTest, RegisteringANewTitleTakesTheHighestFreeSlot) {
  FillSlotsExcept(settings, {12, 39});
  DrawPropertyEditor editor = Open();
  editor.SetEditText(1019, "2");
  ScriptedTitles titles{{std::string("new")}};
  editor.Register(std::ref(titles));
  EXPECT_EQ(Value(39, "Title"), "new");
  EXPECT_EQ(Value(39, "PenZoom"), "2.000000");  // the controls were transferred first
  EXPECT_EQ(Value(12, "Title"), "");
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(titles.openedWith, std::vector<std::string>{"set0"});  // the box's text
}

TEST_F(EditorTest, RegisteringAnExistingTitleAsksFirstAndNoAsksAgain) {
  FillSlotsExcept(settings, {39});
  DrawPropertyEditor editor = Open();
  prompts.answers = {PromptAnswer::No, PromptAnswer::Yes};
  ScriptedTitles titles{{std::string("set0"), std::string("set0")}};
  editor.Register(std::ref(titles));
  EXPECT_EQ(prompts.shown, (std::vector<std::string>(2, "set0 は登録済みです。上書きしますか？")));
  EXPECT_EQ(titles.openedWith, (std::vector<std::string>{"set0", "set0"}));
  EXPECT_EQ(Value(0, "OutZoom"), "75.000000");
  EXPECT_EQ(Value(39, "Title"), "");
}

TEST_F(EditorTest, CancellingTheRegistrationWritesNothing) {
  FillSlotsExcept(settings, {39});
  const auto before = settings.sections;
  DrawPropertyEditor editor = Open();
  prompts.answers = {PromptAnswer::No};
  ScriptedTitles titles{{std::string("set5")}};
  editor.Register(std::ref(titles));
  EXPECT_EQ(titles.openedWith, (std::vector<std::string>{"set0", "set5"}));  // shown again with the title typed
  EXPECT_EQ(settings.sections, before);
}

TEST_F(EditorTest, RegisteringWithoutAFreeSlotSaysSoAndAsksAgain) {
  FillSlotsExcept(settings, {});
  const auto before = settings.sections;
  DrawPropertyEditor editor = Open();
  ScriptedTitles titles{{std::string("new"), std::string("set7")}};
  editor.Register(std::ref(titles));
  EXPECT_EQ(prompts.shown, (std::vector<std::string>{messages::kNoFreeSlot, "set7 は登録済みです。上書きしますか？"}));
  EXPECT_EQ(Value(7, "Title"), "set7");
  EXPECT_EQ(Value(7, "OutZoom"), "75.000000");
  settings.sections["DlgLinClrData7"] = before.at("DlgLinClrData7");
  EXPECT_EQ(settings.sections, before);
}

TEST_F(EditorTest, AnEmptyTitleWritesTheLowestFreeSlotWhichStaysFree) {
  FillSlotsExcept(settings, {12, 39});
  DrawPropertyEditor editor = Open();
  ScriptedTitles titles{{std::string("")}};
  editor.Register(std::ref(titles));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{" は登録済みです。上書きしますか？"});
  EXPECT_EQ(Value(12, "OutZoom"), "75.000000");
  EXPECT_EQ(Value(12, "Title"), "");
  EXPECT_EQ(store.Titles().size(), 38u);
}

TEST_F(EditorTest, ValuesThatFailTheirCheckAreNotRegistered) {
  DrawPropertyEditor editor = Open();
  editor.SetEditText(1000, "5000");
  ScriptedTitles titles{{std::string("new")}};
  editor.Register(std::ref(titles));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"1 から 2000 までの数値を入力してください。"});
  EXPECT_EQ(store.FindSlotByTitle("new"), -1);
}

TEST_F(EditorTest, DeletingRightAfterOpeningFreesTheShownSet) {
  PutTitle(settings, 4, "plan");
  PutTitle(settings, 6, "plan");
  DrawPropertySet set = SampleSet();
  set.currentSetName = "plan";
  DrawPropertyEditor editor = Open(set);
  editor.SetEditText(1000, "90");  // not transferred by a delete
  editor.Delete();
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"plan を削除しますか？"});
  EXPECT_EQ(Value(4, "Title"), "");
  EXPECT_EQ(Value(4, "OutZoom"), "75.000000");  // the dialog's set as last transferred
  EXPECT_EQ(Value(6, "Title"), "plan");
  EXPECT_EQ(editor.BoxText(), "");
  EXPECT_EQ(editor.Controls().edits.at(1000), "75");
}

TEST_F(EditorTest, DeleteAndSetAsDefaultNeedASelection) {
  DrawPropertyEditor editor = Open();
  editor.Delete();
  editor.SetAsDefault();
  EXPECT_EQ(prompts.shown, (std::vector<std::string>(2, messages::kSelectItemFirst)));
  EXPECT_TRUE(settings.sections.empty());
}

TEST_F(EditorTest, AnsweringNoDeletesNothing) {
  PutTitle(settings, 4, "plan");
  DrawPropertyEditor editor = Open();
  prompts.answers = {PromptAnswer::No};
  editor.Delete();
  EXPECT_EQ(Value(4, "Title"), "plan");
  EXPECT_EQ(editor.BoxText(), "plan");
}

TEST_F(EditorTest, SetAsDefaultWritesTheStartUpSelectionAtOnce) {
  PutTitle(settings, 4, "plan");
  DrawPropertyEditor editor = Open();
  prompts.answers = {PromptAnswer::No};
  editor.SetAsDefault();
  EXPECT_EQ(store.DefaultSelection(), "");
  editor.SetAsDefault();
  EXPECT_EQ(prompts.shown, (std::vector<std::string>(2, "plan を起動時に読み込みする様に変更ますか？")));
  EXPECT_EQ(store.DefaultSelection(), "plan");
}

TEST_F(EditorTest, RefreshingTheBoxDropsATitleThatLeftTheSettings) {
  PutTitle(settings, 4, "plan");
  DrawPropertyEditor editor = Open();
  ASSERT_EQ(editor.BoxText(), "plan");
  PutTitle(settings, 8, "later");
  editor.RefreshBox();
  EXPECT_EQ(editor.BoxText(), "plan");
  EXPECT_EQ(editor.BoxEntries(), (std::vector<std::string>{"plan", "later"}));
  PutTitle(settings, 4, "");
  editor.RefreshBox();
  EXPECT_EQ(editor.BoxText(), "");
}

}  // namespace
}  // namespace tarvo
