#include <gtest/gtest.h>

#include "core/drawprops/DrawPropertyEditor.h"
#include "core/drawprops/DrawPropsMessages.h"
#include "core/drawprops/EditorTestSupport.h"

namespace tarvo {
namespace {

using drawprops_testing::EditorTest;
using drawprops_testing::PutTitle;
using drawprops_testing::SampleSet;

TEST_F(EditorTest, OpeningSelectsTheFirstTitleBeginningWithTheSetName) {
  PutTitle(settings, 2, "Plan A");
  PutTitle(settings, 5, "plan B");
  PutTitle(settings, 7, "Other");
  PutTitle(settings, 9, "\x82\x61");  // a double-byte character whose second byte is 'a'
  struct Case {
    std::string name;
    std::string selected;
  };
  for (const Case& c :
       {Case{"PLAN", "Plan A"}, Case{"plan b", "plan B"}, Case{"", "Plan A"}, Case{"oTh", "Other"}, Case{"x", ""},
        Case{"Plan A and more", ""}, Case{"\x82\x41", ""}, Case{"\x82\x61", "\x82\x61"}}) {
    DrawPropertySet set = SampleSet();
    set.currentSetName = c.name;
    EXPECT_EQ(Open(set).BoxText(), c.selected) << c.name;
  }
  EXPECT_EQ(Open().BoxEntries(), (std::vector<std::string>{"Plan A", "plan B", "Other", "\x82\x61"}));
}

TEST_F(EditorTest, OpeningShowsTheSetInTheControls) {
  const DrawPropertyEditor editor = Open();
  EXPECT_EQ(editor.Set().Title, "");
  const auto& edits = editor.Controls().edits;
  EXPECT_EQ(edits.at(1006), "0.1");
  EXPECT_EQ(edits.at(1011), "0.6");
  EXPECT_EQ(edits.at(1019), "1.5");
  EXPECT_EQ(edits.at(1114), "0.5");  // StrZoom of text kind 1
  EXPECT_EQ(edits.at(1013), "2");
  EXPECT_EQ(edits.at(1014), "0.5");
  EXPECT_EQ(edits.at(1000), "75");
  EXPECT_EQ(edits.at(1043), "0.25");
  EXPECT_EQ(editor.Controls().printRectIndex, 2);
  EXPECT_TRUE(editor.Controls().lptBlack);
  EXPECT_TRUE(editor.Controls().hozyo7);
  EXPECT_TRUE(editor.Controls().viewWidth);
  EXPECT_EQ(editor.Tab(), 0);
  EXPECT_EQ(editor.FontNameField(), "face0");
}

TEST_F(EditorTest, EveryNumberFieldIsCheckedAgainstItsRange) {
  struct Case {
    int id;
    const char* below;
    const char* lowest;
    const char* highest;
    const char* above;
    const char* message;
  };
  const std::string range = messages::kRangeEnd;
  for (const Case& c :
       {Case{1006, "-0.1", "0", "10", "10.01", "0 から 10"}, Case{1009, "-1", "0", "10", "11", "0 から 10"},
        Case{1011, "-1", "0", "10", "11", "0 から 10"}, Case{1019, "0.09", "0.1", "5", "5.1", "0.1 から 5"},
        Case{1114, "-1", "0", "100", "100.5", "0 から 100"}, Case{1013, "0", "0.1", "10", "11", "0.1 から 10"},
        Case{1014, "0", "0.1", "10", "11", "0.1 から 10"}, Case{1000, "0", "1", "2000", "2001", "1 から 2000"},
        Case{1043, "-0.5", "0", "10", "10.5", "0 から 10"}}) {
    for (const char* text : {c.below, c.above}) {
      DrawPropertyEditor editor = Open();
      prompts.shown.clear();
      editor.SetEditText(c.id, text);
      EXPECT_FALSE(editor.Accept()) << c.id << " " << text;
      EXPECT_EQ(prompts.shown, std::vector<std::string>{c.message + range}) << c.id;
      EXPECT_EQ(editor.FailedControl(), c.id);
    }
    for (const char* text : {c.lowest, c.highest}) {
      DrawPropertyEditor editor = Open();
      editor.SetEditText(c.id, text);
      EXPECT_TRUE(editor.Accept()) << c.id << " " << text;
      EXPECT_EQ(editor.FailedControl(), 0);
    }
  }
}

TEST_F(EditorTest, FieldsThatAreNotNumbersAreRefused) {
  for (const char* text : {"", "abc", "1.5x", "nan", "inf", "1,5", "+-1"}) {
    DrawPropertyEditor editor = Open();
    prompts.shown.clear();
    editor.SetEditText(1043, text);
    EXPECT_FALSE(editor.Accept()) << text;
    EXPECT_EQ(prompts.shown, std::vector<std::string>{messages::kNotANumber}) << text;
  }
  DrawPropertyEditor editor = Open();
  editor.SetEditText(1043, "  +2.5 ");
  EXPECT_TRUE(editor.Accept());
  EXPECT_EQ(editor.Set().TenWidth, 2.5);
}

TEST_F(EditorTest, AcceptTakesTheControlsAndTheBoxText) {
  PutTitle(settings, 3, "plan");
  DrawPropertySet set = SampleSet();
  set.currentSetName = "pl";
  DrawPropertyEditor editor = Open(set);
  editor.SetEditText(1006, "3");
  editor.SetEditText(1000, "120");
  editor.SetPrintRectIndex(0);
  editor.SetViewWidth(false);
  ASSERT_TRUE(editor.Accept());
  EXPECT_EQ(editor.Set().PenWidth[1], 3);
  EXPECT_EQ(editor.Set().OutZoom, 120);
  EXPECT_EQ(editor.Set().PrintRect, 0);
  EXPECT_EQ(editor.Set().WViewWidthFlag, 0);
  EXPECT_EQ(editor.Set().currentSetName, "plan");
}

TEST_F(EditorTest, TheFieldsBeforeAFailingOneAreTaken) {
  DrawPropertyEditor editor = Open();
  editor.SetEditText(1006, "4");
  editor.SetEditText(1019, "9");  // out of range
  editor.SetEditText(1043, "5");
  EXPECT_FALSE(editor.Accept());
  EXPECT_EQ(editor.Set().PenWidth[1], 4);
  EXPECT_EQ(editor.Set().PenZoom, 1.5);
  EXPECT_EQ(editor.Set().TenWidth, 0.25);
}

TEST_F(EditorTest, EverySizeEditChecksAllFieldsAndStoresTheSize) {
  DrawPropertyEditor editor = Open();
  EXPECT_TRUE(editor.EditSizeField("2.5"));
  EXPECT_EQ(editor.Set().StrZoom[0], 2.5);
  EXPECT_TRUE(prompts.shown.empty());

  EXPECT_FALSE(editor.EditSizeField("150"));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"0 から 100 までの数値を入力してください。"});
  EXPECT_EQ(editor.FailedControl(), 1114);
  EXPECT_EQ(editor.Set().StrZoom[0], 2.5);
  EXPECT_EQ(editor.Controls().edits.at(1114), "150");  // the typed text stays

  prompts.shown.clear();
  editor.SetEditText(1000, "0");
  EXPECT_FALSE(editor.EditSizeField("3"));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"1 から 2000 までの数値を入力してください。"});
  EXPECT_EQ(editor.Set().StrZoom[0], 2.5);
}

TEST_F(EditorTest, SelectingATabShowsThatKindsSizeAndFace) {
  DrawPropertyEditor editor = Open();
  ASSERT_TRUE(editor.EditSizeField("2.5"));
  editor.SelectTab(3);
  EXPECT_EQ(editor.Tab(), 3);
  EXPECT_EQ(editor.FontNameField(), "face3");
  EXPECT_EQ(editor.Controls().edits.at(1114), "3.5");
  ASSERT_TRUE(editor.EditSizeField("7"));
  EXPECT_EQ(editor.Set().StrZoom[3], 7);
  editor.SelectTab(0);
  EXPECT_EQ(editor.Controls().edits.at(1114), "2.5");
  EXPECT_EQ(editor.Set().StrZoom[3], 7);
}

TEST_F(EditorTest, ABadFieldIsReportedAndRevertedWhenTheTabChanges) {
  DrawPropertyEditor editor = Open();
  editor.SetEditText(1019, "99");
  editor.SelectTab(1);
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"0.1 から 5 までの数値を入力してください。"});
  EXPECT_EQ(editor.Tab(), 1);
  EXPECT_EQ(editor.Controls().edits.at(1019), "1.5");
}

TEST_F(EditorTest, BlackPrintingMakesThePrintSwatchesInertButCopyStillCopies) {
  DrawPropertySet set = SampleSet();
  set.LPT_Black = 0;
  set.hozyo7Flag = 1;
  DrawPropertyEditor editor = Open(set);
  for (int id = 700; id <= 706; ++id) EXPECT_TRUE(editor.IsSwatchActiveFor(id)) << id;

  editor.ClickLptBlack(true);
  EXPECT_EQ(editor.Set().LPT_Black, 1);  // at once, not only at OK
  for (int id = 700; id <= 706; ++id) EXPECT_FALSE(editor.IsSwatchActiveFor(id)) << id;
  for (int id : {600, 606, 1300, 1306, 1060}) EXPECT_TRUE(editor.IsSwatchActiveFor(id)) << id;
  editor.ChooseSwatchColour(703, Rgb(1, 2, 3));
  EXPECT_EQ(editor.Set().PPenColor[4], set.PPenColor[4]);

  editor.CopyScreenToPrint();
  for (int pen = 1; pen <= 7; ++pen) EXPECT_EQ(editor.Set().PPenColor[pen], set.WPenColor[pen]) << pen;
  EXPECT_EQ(editor.Set().PPenColor[0], set.PPenColor[0]);
}

TEST_F(EditorTest, PenSevensPrintSwatchActsOnlyWhileItsTextsArePrinted) {
  DrawPropertySet set = SampleSet();
  set.LPT_Black = 0;
  set.hozyo7Flag = 0;
  DrawPropertyEditor editor = Open(set);
  EXPECT_TRUE(editor.IsSwatchActiveFor(705));
  EXPECT_FALSE(editor.IsSwatchActiveFor(706));
  editor.ClickHozyo7(true);
  EXPECT_EQ(editor.Set().hozyo7Flag, 1);
  EXPECT_TRUE(editor.IsSwatchActiveFor(706));
  editor.ChooseSwatchColour(706, Rgb(9, 8, 7));
  EXPECT_EQ(editor.Set().PPenColor[7], Rgb(9, 8, 7));
}

TEST_F(EditorTest, SwatchesEditTheirOwnColours) {
  DrawPropertySet set = SampleSet();
  set.LPT_Black = 0;
  DrawPropertyEditor editor = Open(set);
  editor.ChooseSwatchColour(1300, Rgb(1, 0, 0));
  editor.ChooseSwatchColour(606, Rgb(2, 0, 0));
  editor.ChooseSwatchColour(700, Rgb(3, 0, 0));
  editor.ChooseSwatchColour(1060, Rgb(4, 0, 0));
  EXPECT_EQ(editor.Set().WPenColorWOnly[1], Rgb(1, 0, 0));
  EXPECT_EQ(editor.Set().WPenColor[7], Rgb(2, 0, 0));
  EXPECT_EQ(editor.Set().PPenColor[1], Rgb(3, 0, 0));
  EXPECT_EQ(editor.Set().WColorBK, Rgb(4, 0, 0));
  EXPECT_EQ(editor.SwatchColourOf(606), Rgb(2, 0, 0));
  editor.CopyPrintToScreen();
  EXPECT_EQ(editor.Set().WPenColor[1], Rgb(3, 0, 0));
  EXPECT_EQ(editor.Set().WPenColor[0], set.WPenColor[0]);
}

TEST_F(EditorTest, TheFontDialogStartsFromTheKindAndDropsALeadingAt) {
  DrawPropertySet set = SampleSet();
  set.FontName[2] = std::string(29, 'f') + "\x82\xa0\x82\xa0";
  set.StrFutosa[2] = 700;
  set.StrItalic[2] = 1;
  DrawPropertyEditor editor = Open(set);
  editor.SelectTab(2);
  const FontChoice start = editor.FontDialogStart();
  EXPECT_EQ(start.face, std::string(29, 'f') + "\x82\xa0");
  EXPECT_EQ(start.weight, 700);
  EXPECT_TRUE(start.italic);

  editor.ChooseFont({"@\x82\x6c\x82\x72", 400, false});
  EXPECT_EQ(editor.Set().FontName[2], "\x82\x6c\x82\x72");
  EXPECT_EQ(editor.FontNameField(), "\x82\x6c\x82\x72");
  EXPECT_EQ(editor.Set().StrFutosa[2], 400);
  EXPECT_EQ(editor.Set().StrItalic[2], 0);
  editor.ChooseFont({"Mid@dle", 300, true});
  EXPECT_EQ(editor.Set().FontName[2], "Mid@dle");
}

TEST_F(EditorTest, AllCopyCopiesTheKindsFontSettingsOnlyAfterOk) {
  DrawPropertyEditor editor = Open();
  editor.SelectTab(4);
  prompts.answers = {PromptAnswer::Cancel};
  editor.AllCopy();
  EXPECT_EQ(editor.Set().FontName[0], "face0");
  EXPECT_EQ(prompts.shown, std::vector<std::string>{messages::kAllCopyQuestion});

  prompts.answers = {PromptAnswer::Ok};
  editor.AllCopy();
  for (int k = 0; k < kTextKindCount; ++k) {
    EXPECT_EQ(editor.Set().FontName[k], "face4");
    EXPECT_EQ(editor.Set().StrZoom[k], 4.5);
    EXPECT_EQ(editor.Set().StrFutosa[k], 404);
    EXPECT_EQ(editor.Set().StrItalic[k], 0);
  }
}

TEST_F(EditorTest, ChoosingASetLoadsItAndReturnsToTheFirstKind) {
  DrawPropertySet stored;
  stored.Title = "stored";
  stored.OutZoom = 300;
  stored.StrZoom[0] = 6;
  store.SavePropertySet(11, stored);
  DrawPropertyEditor editor = Open();
  editor.SelectTab(5);
  editor.ChooseSet("stored");
  EXPECT_EQ(editor.BoxText(), "stored");
  EXPECT_EQ(editor.Set().Title, "stored");
  EXPECT_EQ(editor.Set().OutZoom, 300);
  EXPECT_EQ(editor.Tab(), 0);
  EXPECT_EQ(editor.Controls().edits.at(1000), "300");
  EXPECT_EQ(editor.Controls().edits.at(1114), "6");
  editor.Reject();
  EXPECT_EQ(editor.Set().currentSetName, "stored");
}

}  // namespace
}  // namespace tarvo
