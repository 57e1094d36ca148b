#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/pages/PageTexts.h"
#include "core/pages/PageWizard.h"
#include "core/pages/PagesHarness.h"

namespace tarvo {
namespace {

using pages_testing::PagesHarness;
using pages_testing::UniformPage;

TEST(DocumentPages, CaptureTakesEveryFlagPair) {
  PagesHarness h;
  fixtures::DrawingFields s = pages_testing::PlanFields();
  // Editable but hidden is kept like the other states.
  s.layerVisible[0x33] = 0;
  s.layerEditable[0x33] = 1;
  s.writeLayerCode = 0x47;
  s.groupWriteLayer[4] = 0x47;
  ASSERT_TRUE(h.LoadPlan(s));
  const Page page = CapturePage(*h.doc);
  EXPECT_EQ(page.groupStates[5], 1);
  EXPECT_EQ(page.groupStates[0], 3);
  EXPECT_EQ(page.layerStates[0x12], 0);
  EXPECT_EQ(page.layerStates[0x33], 2);
  EXPECT_EQ(page.writeGroup, 4);
  EXPECT_EQ(page.groupWriteLayer[4], 0x47);
  EXPECT_EQ(page.groupWriteLayer[1], 0x10);
}

TEST(DocumentPages, TheBasePageIsMadeOnceAndOnlyForADrawing) {
  PagesHarness h;
  EXPECT_FALSE(EnsureBasePage(*h.doc, false));
  EXPECT_TRUE(h.doc->Pages().Empty());
  ASSERT_TRUE(h.LoadPlan());
  EXPECT_TRUE(EnsureBasePage(*h.doc, false));
  EXPECT_FALSE(EnsureBasePage(*h.doc, true));
  ASSERT_EQ(h.Names(), std::vector<std::string>{pagetexts::kBasePageName});
  Page expected = CapturePage(*h.doc);
  expected.name = pagetexts::kBasePageName;
  EXPECT_EQ(h.doc->Pages().Pages()[0], expected);

  PagesHarness forced;
  EXPECT_TRUE(EnsureBasePage(*forced.doc, true));
}

TEST(DocumentPages, ApplyingAPagePutsItsStatesIntoEffect) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  EnsureBasePage(*h.doc, false);
  Page page = UniformPage("p", 1, 3);
  page.layerStates[0x31] = 2;  // editable but hidden
  h.doc->Pages().Append(page);
  const int calls = h.frame.buttonCalls;

  EXPECT_FALSE(ApplyPage(*h.doc, 2, true));
  EXPECT_FALSE(ApplyPage(*h.doc, -1, true));
  EXPECT_EQ(h.doc->Pages().CurrentIndex(), 0);
  EXPECT_EQ(h.frame.buttonCalls, calls) << "an index outside the list changes nothing";

  ASSERT_TRUE(ApplyPage(*h.doc, 1, false));
  EXPECT_EQ(h.frame.buttonCalls, calls) << "without refresh the bars are left alone";
  EXPECT_EQ(h.doc->Pages().CurrentIndex(), 1);
  EXPECT_EQ(h.doc->Display().writeGroup, 3);
  EXPECT_EQ(h.L().groupVisible[0], 1);
  EXPECT_EQ(h.L().groupEditable[0], 0);
  EXPECT_EQ(h.L().layerVisible[0x31], 0);
  EXPECT_EQ(h.L().layerEditable[0x31], 1);
  EXPECT_EQ(h.L().groupWriteLayer[3], 0x31);
  Page captured = CapturePage(*h.doc);
  captured.name = "p";
  EXPECT_EQ(captured, page);

  ASSERT_TRUE(ApplyPage(*h.doc, 0, true));
  EXPECT_EQ(h.frame.buttonCalls, calls + 32) << "both bars show the base page";
  EXPECT_EQ(h.frame.groupButtons[0], LayerButtonState::Write);
  EXPECT_EQ(h.frame.groupButtons[5], LayerButtonState::DisplayOnly);
  EXPECT_EQ(h.frame.layerButtons[0], LayerButtonState::Write);
}

TEST(DocumentPages, AWriteGroupOutsideTheSixteenGroupsBecomesGroupZero) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  EnsureBasePage(*h.doc, false);
  h.doc->Pages().Append(UniformPage("from a file", 3, 200));
  ASSERT_TRUE(ApplyPage(*h.doc, 1, true));
  EXPECT_EQ(h.doc->Display().writeGroup, 0);
  EXPECT_EQ(h.frame.groupButtons[0], LayerButtonState::Write);
}

// The layer commands store into the page in effect, so that applying it
// again shows the user's edit.
TEST(DocumentPages, LayerCommandsStoreIntoTheCurrentPage) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  h.dialogs.wizardAnswer = PageWizardChoice{PageWizardMode::Groups, true};
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  const std::string pageTwoName = h.doc->Pages().Pages()[2].name;

  ASSERT_TRUE(ApplyPage(*h.doc, 2, true));  // group 1 is the write group
  ASSERT_EQ(h.L().layerVisible[0x13], 1);
  h.doc->Layers().OnLayerCommand(commands::kLayerFirst + 3, MouseButton::Left);  // layer 0x13: editable -> hidden
  ASSERT_EQ(h.L().layerVisible[0x13], 0);
  h.doc->Layers().OnLayerGroupCommand(commands::kLayerGroupFirst + 7,
                                      MouseButton::Left);  // group 7: hidden -> display only

  ASSERT_TRUE(ApplyPage(*h.doc, 1, true));
  EXPECT_EQ(h.L().layerVisible[0x13], 1) << "page 1 was not touched";
  EXPECT_EQ(h.L().groupVisible[7], 0);
  ASSERT_TRUE(ApplyPage(*h.doc, 2, true));
  EXPECT_EQ(h.L().layerVisible[0x13], 0);
  EXPECT_EQ(h.L().groupVisible[7], 1);
  EXPECT_EQ(h.L().groupEditable[7], 0);
  EXPECT_EQ(h.doc->Pages().Pages()[2].name, pageTwoName) << "the name stays";
}

TEST(DocumentPages, StoringWithoutPagesChangesNothing) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  h.doc->Layers().OnLayerCommand(commands::kLayerFirst + 3, MouseButton::Left);
  h.doc->Layers().OnAllLayerGroupsCommand();
  EXPECT_TRUE(h.doc->Pages().Empty());
}

}  // namespace
}  // namespace tarvo
