#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/drawprops/DrawPropsTestSupport.h"
#include "core/drawprops/PropertySetApply.h"
#include "fixtures/ChangeLog.h"
#include "fixtures/DocumentHarness.h"

namespace tarvo {
namespace {

using drawprops_testing::PutTitle;
using drawprops_testing::SampleSet;

struct ApplyTest : ::testing::Test {
  ApplyTest() { h.doc->AddObserver(&observer); }
  ~ApplyTest() override { h.doc->RemoveObserver(&observer); }

  void Save(int slot, const std::string& title, double outZoom) {
    DrawPropertySet set;
    set.Title = title;
    set.OutZoom = outZoom;
    store.SavePropertySet(slot, set);
  }

  fixtures::DocumentHarness h;
  fixtures::MemorySettingsStore settings;
  PropertySetStore store{settings, h.codec};
  fixtures::ChangeLog observer;
};

std::string Face(const DisplayState& c, int k) { return c.FontName[k].data(); }

TEST_F(ApplyTest, ApplyCopiesTheSetIntoTheContext) {
  DrawPropertySet set = SampleSet();
  set.currentSetName = "chosen";
  ApplyPropertySet(*h.doc, set);
  const DisplayState& c = h.doc->Display();
  EXPECT_EQ(c.PenWidth[0], 0.1);  // pens 0 and 7 keep their widths
  EXPECT_EQ(c.PenWidth[7], 0.1);
  for (int pen = 1; pen <= 6; ++pen) EXPECT_EQ(c.PenWidth[pen], set.PenWidth[pen]);
  EXPECT_EQ(c.PenZoom, 1.5);
  EXPECT_EQ(c.StrFutosaAll, 2);
  EXPECT_EQ(c.StrZoomAll, 0.5);
  EXPECT_EQ(c.LPT_Black, 1);
  EXPECT_EQ(c.WViewWidthFlag, 1);
  EXPECT_EQ(c.hozyo7Flag, 1);
  EXPECT_EQ(c.TenWidth, 0.25);
  EXPECT_EQ(c.OutZoom, 0.75);
  EXPECT_EQ(c.PrintRect, 2);
  EXPECT_EQ(c.WPenColor, set.WPenColor);
  EXPECT_EQ(c.PPenColor, set.PPenColor);
  EXPECT_EQ(c.WPenColorWOnly, set.WPenColorWOnly);
  EXPECT_EQ(c.WColorBK, set.WColorBK);
  for (int k = 0; k < kTextKindCount; ++k) EXPECT_EQ(Face(c, k), set.FontName[k]);
  EXPECT_EQ(c.StrZoom, set.StrZoom);
  EXPECT_EQ(c.StrFutosa, set.StrFutosa);
  EXPECT_EQ(c.StrItalic, set.StrItalic);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "chosen");
  EXPECT_EQ(observer.Redraws(), 0);  // the caller redraws
}

TEST_F(ApplyTest, ReadIsTheReverseOfApply) {
  DrawPropertySet set = SampleSet();
  set.Title.clear();
  set.PenWidth[0] = set.PenWidth[7] = 0;
  set.currentSetName = "chosen";
  ApplyPropertySet(*h.doc, set);
  DrawPropertySet read;
  ReadPropertySet(*h.doc, read);
  EXPECT_EQ(read, set);
}

TEST_F(ApplyTest, FacesAreCutTo31BytesWithoutSplittingACharacter) {
  struct Case {
    std::string face;
    std::string applied;
  };
  const std::string ascii30(30, 'a');
  for (const Case& c :
       {Case{std::string(31, 'b'), std::string(31, 'b')}, Case{std::string(40, 'c'), std::string(31, 'c')},
        Case{ascii30 + "\x82\xa0", ascii30},  // the character would end at byte 32
        Case{ascii30 + "x\x82\xa0", ascii30 + "x"},
        // 0x82 0x82 is one character; the next one would end at byte 33
        Case{std::string(29, 'd') + "\x82\x82\x82\xa0", std::string(29, 'd') + "\x82\x82"}, Case{"", ""}}) {
    DrawPropertySet set = SampleSet();
    set.FontName[4] = c.face;
    ApplyPropertySet(*h.doc, set);
    const auto& field = h.doc->Display().FontName[4];
    EXPECT_EQ(Face(h.doc->Display(), 4), c.applied) << c.face;
    EXPECT_EQ(field[kFontNameLength - 1], '\0');
    // Nothing of an earlier, longer face stays behind the terminator.
    for (std::size_t i = c.applied.size(); i < kFontNameLength; ++i) EXPECT_EQ(field[i], '\0') << c.face;
  }
}

TEST_F(ApplyTest, OutZoomOutsideTheDialogRangeKeepsTheDocumentMagnification) {
  struct Case {
    double percent;
    double applied;
  };
  const double kept = h.doc->Display().OutZoom;
  for (const Case& c :
       {Case{0, kept}, Case{-50, kept}, Case{0.999, kept}, Case{2000.5, kept}, Case{1e300, kept},
        Case{std::numeric_limits<double>::quiet_NaN(), kept}, Case{std::numeric_limits<double>::infinity(), kept},
        Case{1, 0.01}, Case{2000, 20}, Case{75, 0.75}}) {
    h.doc->Display().OutZoom = kept;
    DrawPropertySet set = SampleSet();
    set.OutZoom = c.percent;
    ApplyPropertySet(*h.doc, set);
    EXPECT_EQ(h.doc->Display().OutZoom, c.applied) << c.percent;
  }
}

TEST_F(ApplyTest, AZeroOutZoomInTheSettingsLeavesPrintingItsMagnification) {
  Save(6, "zero", 0);
  settings.sections["DlgLinClrData6"]["PenZoom"] = "2.0";
  ASSERT_TRUE(ApplySlot(*h.doc, store, 6));
  EXPECT_EQ(h.doc->Display().PenZoom, 2);  // the rest of the set applies
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
}

TEST_F(ApplyTest, SeventyFivePercentIsStoredAsTextAndAppliedAsAFraction) {
  Save(2, "plan", 75);
  EXPECT_EQ(settings.sections["DlgLinClrData2"]["OutZoom"], "75.000000");
  ASSERT_TRUE(ApplySlot(*h.doc, store, 2));
  EXPECT_EQ(h.doc->Display().OutZoom, 0.75);
}

TEST_F(ApplyTest, ApplySlotLoadsAFreshSetAndRedraws) {
  PutTitle(settings, 9, "bare");  // every other value missing: the defaults
  ApplyPropertySet(*h.doc, SampleSet());
  h.doc->SetDefaultPropertySetName("from the dialog");
  ASSERT_TRUE(ApplySlot(*h.doc, store, 9));
  const DisplayState& c = h.doc->Display();
  EXPECT_EQ(c.OutZoom, 0.5);
  EXPECT_EQ(c.PrintRect, 1);
  EXPECT_EQ(c.LPT_Black, 0);
  EXPECT_EQ(c.WPenColor[3], 0u);
  EXPECT_EQ(Face(c, 0), "ＭＳ ゴシック");
  EXPECT_EQ(c.StrFutosa[9], 400);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "");
  // The magnification and the pens on paper come with the set.
  EXPECT_EQ(observer.Count(kChangeRedraw | kChangePrintSettings), 1);
}

TEST_F(ApplyTest, ApplySlotRefusesNumbersOutsideTheSlots) {
  PutTitle(settings, 0, "slot 0");
  EXPECT_FALSE(ApplySlot(*h.doc, store, 40));
  EXPECT_FALSE(ApplySlot(*h.doc, store, -1));
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_EQ(observer.Redraws(), 0);
}

TEST(PropertySetCommands, SlotOfCommand) {
  EXPECT_EQ(SlotOfCommand(32800), 0);
  EXPECT_EQ(SlotOfCommand(32839), 39);
  EXPECT_EQ(SlotOfCommand(32799), -1);
  EXPECT_EQ(SlotOfCommand(32840), -1);
  EXPECT_EQ(SlotOfCommand(32771), -1);
}

TEST_F(ApplyTest, ApplyByTitleTakesTheLowestSlotOfTheTitle) {
  Save(20, "twice", 300);
  Save(4, "twice", 200);
  EXPECT_TRUE(ApplyByTitle(*h.doc, store, h.prompts, "twice"));
  EXPECT_EQ(h.doc->Display().OutZoom, 2);
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_EQ(observer.Redraws(), 1);
}

TEST_F(ApplyTest, ApplyByTitleWithAnUnknownTitleTellsAndAppliesNothing) {
  Save(4, "known", 200);
  EXPECT_FALSE(ApplyByTitle(*h.doc, store, h.prompts, "unknown"));
  EXPECT_EQ(h.prompts.shown,
            std::vector<std::string>{"ドロープロパティ: unknown\nは見つかりませんでした。設定は無視されます。"});
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_EQ(observer.Redraws(), 0);
}

// "標準" names the standard properties on a fresh installation (so that an
// example may use it at once), until a stored set takes the title.
TEST_F(ApplyTest, TheStandardSetIsThereUntilAStoredSetTakesItsTitle) {
  const std::string standard = store.Codec().FromUtf8(kStandardSetTitle);
  h.doc->Display().OutZoom = 1.5;
  h.doc->Display().WColorBK = Rgb(1, 2, 3);
  EXPECT_TRUE(ApplyByTitle(*h.doc, store, h.prompts, standard));
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_DOUBLE_EQ(h.doc->Display().OutZoom, DisplayState{}.OutZoom);
  EXPECT_EQ(h.doc->Display().WColorBK, DisplayState{}.WColorBK);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), standard);
  EXPECT_EQ(observer.Redraws(), 1);
  EXPECT_TRUE(store.Titles().empty()) << "nothing is stored for it";

  Save(7, standard, 200);
  EXPECT_TRUE(ApplyByTitle(*h.doc, store, h.prompts, standard));
  EXPECT_EQ(h.doc->Display().OutZoom, 2) << "a stored set of that title comes first";
}

TEST_F(ApplyTest, AnEmptyTitleAppliesNoUnusedSlot) {
  Save(4, "known", 200);
  EXPECT_FALSE(ApplyByTitle(*h.doc, store, h.prompts, ""));
  EXPECT_EQ(h.prompts.shown.size(), 1u);
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_EQ(observer.Redraws(), 0);
}

TEST_F(ApplyTest, DefaultSetTakesTheLowestSlotWithoutARedraw) {
  Save(30, "start", 300);
  Save(8, "start", 120);
  store.SetDefaultSelection("start");
  SelectDefaultPropertySet(*h.doc, store);
  EXPECT_EQ(h.doc->Display().OutZoom, 1.2);
  // The set record applied at creation carries no name.
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "");
  EXPECT_EQ(observer.Redraws(), 0);
}

TEST_F(ApplyTest, ADefaultNamingADeletedSetAppliesNothingAndShowsNothing) {
  Save(8, "gone", 120);
  store.SetDefaultSelection("gone");
  Save(8, "", 120);  // deleting writes an empty title
  SelectDefaultPropertySet(*h.doc, store);
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "gone");
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST_F(ApplyTest, NoDefaultSelectionAppliesNothing) {
  PutTitle(settings, 0, "");
  SelectDefaultPropertySet(*h.doc, store);
  EXPECT_EQ(h.doc->Display().OutZoom, 0.7);
  EXPECT_EQ(h.doc->DefaultPropertySetName(), "");
}

// The application's extensions as they serve the default set.
struct DefaultSetExtensions : DocumentExtensions {
  explicit DefaultSetExtensions(const PropertySetStore& s) : store(s) {}
  void ApplyDefaultPropertySet(CJwDoc& doc) override { SelectDefaultPropertySet(doc, store); }
  const PropertySetStore& store;
};

TEST_F(ApplyTest, ShiftAtCreationKeepsTheInitialDisplayState) {
  Save(1, "start", 150);
  settings.sections["DlgLinClrData1"]["LPT_Black"] = "0";
  store.SetDefaultSelection("start");
  DefaultSetExtensions extensions(store);
  const DocumentEnvironment env =
      fixtures::FakeEnvironment(h.frame, h.prompts, h.compoundFiles, h.codec, h.fileAccess, extensions);

  const CJwDoc withShift(env, false, true);
  const DisplayState initial;
  EXPECT_EQ(withShift.Display().OutZoom, initial.OutZoom);
  EXPECT_EQ(withShift.Display().LPT_Black, initial.LPT_Black);
  EXPECT_EQ(withShift.Display().WPenColor, initial.WPenColor);
  EXPECT_EQ(std::memcmp(withShift.Display().FontName.data(), initial.FontName.data(), sizeof initial.FontName), 0);

  const CJwDoc withoutShift(env, false, false);
  EXPECT_EQ(withoutShift.Display().OutZoom, 1.5);
  EXPECT_EQ(withoutShift.Display().LPT_Black, 0);
}

}  // namespace
}  // namespace tarvo
