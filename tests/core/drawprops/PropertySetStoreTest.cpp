#include <gtest/gtest.h>

#include "core/drawprops/DrawPropsTestSupport.h"
#include "core/drawprops/PropertySetStore.h"
#include "fixtures/AsciiCodec.h"

namespace tarvo {
namespace {

using drawprops_testing::FillSlotsExcept;
using drawprops_testing::PutTitle;
using drawprops_testing::SampleSet;

struct StoreTest : ::testing::Test {
  fixtures::MemorySettingsStore settings;
  fixtures::AsciiCodec codec;
  PropertySetStore store{settings, codec};

  std::string Value(int slot, const std::string& name) {
    return settings.sections[PropertySetStore::SectionOf(slot)][name];
  }
};

TEST_F(StoreTest, SaveWritesEveryValueInItsStoredForm) {
  store.SavePropertySet(7, SampleSet());
  EXPECT_EQ(settings.sections.at("DlgLinClrData7").size(), 15u + 4 * kTextKindCount);
  EXPECT_EQ(Value(7, "Title"), "plan");
  EXPECT_EQ(Value(7, "PenWidth"), "0.100000:0.200000:0.300000:0.400000:0.500000:0.600000");
  EXPECT_EQ(Value(7, "PenZoom"), "1.500000");
  EXPECT_EQ(Value(7, "StrFutosa"), "2.000000");
  EXPECT_EQ(Value(7, "StrZoom"), "0.500000");
  EXPECT_EQ(Value(7, "LPT_Black"), "1");
  EXPECT_EQ(Value(7, "WViewWidthFlag"), "1");
  EXPECT_EQ(Value(7, "hozyo7Flag"), "1");
  EXPECT_EQ(Value(7, "TenWidth"), "0.250000");
  EXPECT_EQ(Value(7, "OutZoom"), "75.000000");
  EXPECT_EQ(Value(7, "PrintRect"), "2");
  EXPECT_EQ(Value(7, "WPenColor"), "0:1:2:3:4:5:6:7:");
  EXPECT_EQ(Value(7, "PPenColor"), "0:256:512:16711680:1024:1280:1536:1792:");  // pure blue
  EXPECT_EQ(Value(7, "WPenColorWOnly"), "0:65536:131072:196608:262144:327680:393216:458752:");
  EXPECT_EQ(Value(7, "WColorBK"), "16777215");
  EXPECT_EQ(Value(7, "FontName0"), "face0");
  EXPECT_EQ(Value(7, "FontName9"), "face9");
  EXPECT_EQ(Value(7, "StrZoom3"), "3.500000");
  EXPECT_EQ(Value(7, "StrFutosa9"), "409");
  EXPECT_EQ(Value(7, "StrItalic1"), "1");
}

TEST_F(StoreTest, ColoursWithTheTopBitSetAreStoredSigned) {
  DrawPropertySet set;
  set.WColorBK = 0xFFFFFFFFu;
  store.SavePropertySet(0, set);
  EXPECT_EQ(Value(0, "WColorBK"), "-1");
  DrawPropertySet loaded;
  store.LoadPropertySet(0, loaded);
  EXPECT_EQ(loaded.WColorBK, 0xFFFFFFFFu);
}

TEST_F(StoreTest, LoadReadsBackWhatWasSaved) {
  DrawPropertySet saved = SampleSet();
  saved.currentSetName = "not stored";
  store.SavePropertySet(39, saved);
  DrawPropertySet loaded;
  store.LoadPropertySet(39, loaded);
  DrawPropertySet expected = saved;
  expected.currentSetName.clear();
  expected.PenWidth[0] = expected.PenWidth[7] = 0;  // pens 0 and 7 are not part of a set
  EXPECT_EQ(loaded, expected);
}

TEST_F(StoreTest, MissingValuesGiveTheirDefaults) {
  DrawPropertySet set = SampleSet();
  store.LoadPropertySet(3, set);
  EXPECT_EQ(set.Title, "");
  for (int pen = kFirstSetPen; pen <= kLastSetPen; ++pen) EXPECT_EQ(set.PenWidth[pen], 0);
  EXPECT_EQ(set.PenWidth[0], 9);  // not part of a set
  EXPECT_EQ(set.PenZoom, 1);
  EXPECT_EQ(set.StrFutosaAll, 1);
  EXPECT_EQ(set.StrZoomAll, 1);
  EXPECT_EQ(set.LPT_Black, 0);
  EXPECT_EQ(set.WViewWidthFlag, 0);
  EXPECT_EQ(set.hozyo7Flag, 0);
  EXPECT_EQ(set.TenWidth, 1);
  EXPECT_EQ(set.OutZoom, 50);
  EXPECT_EQ(set.PrintRect, 1);
  for (int pen = 0; pen < kPenCount; ++pen) {
    EXPECT_EQ(set.WPenColor[pen], 0u);
    EXPECT_EQ(set.PPenColor[pen], 0u);
    EXPECT_EQ(set.WPenColorWOnly[pen], 0u);
  }
  EXPECT_EQ(set.WColorBK, 0u);
  for (int k = 0; k < kTextKindCount; ++k) {
    EXPECT_EQ(set.FontName[k], "ＭＳ ゴシック");
    EXPECT_EQ(set.StrZoom[k], 1);
    EXPECT_EQ(set.StrFutosa[k], 400);
    EXPECT_EQ(set.StrItalic[k], 0);
  }
}

TEST_F(StoreTest, ValuesThatDoNotParseLeaveTheirFields) {
  const DrawPropertySet before = SampleSet();
  store.SavePropertySet(4, before);
  for (const char* name : {"PenZoom", "StrFutosa", "StrZoom", "LPT_Black", "WViewWidthFlag", "hozyo7Flag", "TenWidth",
                           "OutZoom", "PrintRect", "WColorBK", "StrZoom2", "StrFutosa2", "StrItalic2"})
    settings.sections["DlgLinClrData4"][name] = "junk";
  settings.sections["DlgLinClrData4"]["PenWidth"] = "1.0:2.0:x:4.0:5.0:6.0";
  settings.sections["DlgLinClrData4"]["WPenColor"] = "100:200:";
  settings.sections["DlgLinClrData4"]["PPenColor"] = "";
  DrawPropertySet set = before;
  set.Title = "overwritten";
  store.LoadPropertySet(4, set);

  DrawPropertySet expected = before;
  expected.PenWidth[1] = 1;
  expected.PenWidth[2] = 2;
  expected.WPenColor[0] = 100;
  expected.WPenColor[1] = 200;
  EXPECT_EQ(set, expected);
}

TEST_F(StoreTest, FindSlotByTitleTakesTheLowestSlotAndComparesBytes) {
  PutTitle(settings, 30, "A");
  PutTitle(settings, 12, "A");
  PutTitle(settings, 20, "a");
  PutTitle(settings, 21, "A ");
  EXPECT_EQ(store.FindSlotByTitle("A"), 12);
  EXPECT_EQ(store.FindSlotByTitle("a"), 20);
  EXPECT_EQ(store.FindSlotByTitle("A "), 21);
  EXPECT_EQ(store.FindSlotByTitle("B"), -1);
  // Unused slots have empty titles; an empty title names none of them.
  EXPECT_EQ(store.FindSlotByTitle(""), -1);
}

TEST_F(StoreTest, TitlesAreTheNonEmptyOnesInSlotOrderReadAfresh) {
  PutTitle(settings, 39, "last");
  PutTitle(settings, 0, "first");
  PutTitle(settings, 5, "");
  EXPECT_EQ(store.Titles(), (std::vector<SlotTitle>{{0, "first"}, {39, "last"}}));
  PutTitle(settings, 5, "middle");
  EXPECT_EQ(store.Titles(), (std::vector<SlotTitle>{{0, "first"}, {5, "middle"}, {39, "last"}}));
  EXPECT_EQ(store.FindSlotByTitle("middle"), 5);
}

TEST_F(StoreTest, RegisterTargets) {
  using K = RegisterTarget::Kind;
  FillSlotsExcept(settings, {12, 39});
  EXPECT_EQ(store.TargetForRegistering("new"), (RegisterTarget{K::Free, 39}));
  EXPECT_EQ(store.TargetForRegistering("set0"), (RegisterTarget{K::Existing, 0}));
  // An empty title is the title of the lowest free slot.
  EXPECT_EQ(store.TargetForRegistering(""), (RegisterTarget{K::Existing, 12}));
  FillSlotsExcept(settings, {});
  EXPECT_EQ(store.TargetForRegistering("new"), (RegisterTarget{K::None, -1}));
  EXPECT_EQ(store.TargetForRegistering(""), (RegisterTarget{K::None, -1}));
  EXPECT_EQ(store.TargetForRegistering("set17"), (RegisterTarget{K::Existing, 17}));
}

TEST_F(StoreTest, NumbersOutsideTheSlotsAreIgnored) {
  store.SavePropertySet(-1, SampleSet());
  store.SavePropertySet(40, SampleSet());
  EXPECT_TRUE(settings.sections.empty());
  DrawPropertySet set = SampleSet();
  PutTitle(settings, 0, "x");
  store.LoadPropertySet(40, set);
  EXPECT_EQ(set, SampleSet());
  EXPECT_EQ(store.TitleOf(-1), "");
}

TEST_F(StoreTest, DefaultSelection) {
  EXPECT_EQ(store.DefaultSelection(), "");
  store.SetDefaultSelection("plan");
  EXPECT_EQ(settings.sections["DlgLinClrData"]["DefaultSelection"], "plan");
  EXPECT_EQ(store.DefaultSelection(), "plan");
}

TEST(PropertySetStoreText, TitlesAndFacesAreUtf8InTheSettingsAndShiftJisInTheSet) {
  fixtures::MemorySettingsStore settings;
  drawprops_testing::BracketCodec codec;
  PropertySetStore store(settings, codec);
  DrawPropertySet set;
  set.Title = "T";
  set.FontName.fill("F");
  store.SavePropertySet(2, set);
  EXPECT_EQ(settings.sections["DlgLinClrData2"]["Title"], "[T]");
  EXPECT_EQ(settings.sections["DlgLinClrData2"]["FontName5"], "[F]");
  DrawPropertySet loaded;
  store.LoadPropertySet(2, loaded);
  EXPECT_EQ(loaded.Title, "T");
  EXPECT_EQ(loaded.FontName[5], "F");
  EXPECT_EQ(store.FindSlotByTitle("T"), 2);
  EXPECT_EQ(store.Titles(), (std::vector<SlotTitle>{{2, "T"}}));
  store.SetDefaultSelection("T");
  EXPECT_EQ(settings.sections["DlgLinClrData"]["DefaultSelection"], "[T]");
  EXPECT_EQ(store.DefaultSelection(), "T");
}

}  // namespace
}  // namespace tarvo
