#include <gtest/gtest.h>

#include "core/pages/PageTexts.h"
#include "core/pages/PageWizard.h"
#include "core/pages/PagesHarness.h"

namespace tarvo {
namespace {

using pages_testing::PagesHarness;

constexpr PageWizardChoice kGroups{PageWizardMode::Groups, true};
constexpr PageWizardChoice kGroupsNoDisplayOnly{PageWizardMode::Groups, false};
constexpr PageWizardChoice kLayers{PageWizardMode::Layers, true};

TEST(PageWizard, GroupModeMakesTheBasePageAndOnePagePerGroup) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  const Page before = CapturePage(*h.doc);
  RunPageWizard(*h.doc, h.prompts, h.dialogs);

  const std::vector<std::string> names = h.Names();
  ASSERT_EQ(names.size(), 17u);
  EXPECT_EQ(names[0], pagetexts::kBasePageName);
  EXPECT_EQ(names[1], "P-0)  ");
  EXPECT_EQ(names[2], "P-1)  walls");
  EXPECT_EQ(names[16], "P-F)  ");
  const std::vector<Page>& pages = h.doc->Pages().Pages();
  for (int g = 0; g < 16; ++g) {
    const Page& page = pages[static_cast<std::size_t>(g + 1)];
    EXPECT_EQ(page.writeGroup, g);
    EXPECT_EQ(page.groupWriteLayer, before.groupWriteLayer);
    EXPECT_EQ(page.layerStates, before.layerStates) << "the layers stay as they are";
    EXPECT_EQ(page.groupStates[static_cast<std::size_t>(g)], 3);
  }
  EXPECT_EQ(pages[1].layerStates[0x12], 0);
  // No page was applied: the states and the current page stay.
  EXPECT_EQ(CapturePage(*h.doc), before);
  EXPECT_EQ(h.doc->Pages().CurrentIndex(), 0);
  EXPECT_TRUE(h.prompts.shown.empty()) << "no question on a fresh document";
}

// Group 5 is display only in the drawing.
TEST(PageWizard, DisplayOnlyGroupsStayDisplayOnlyOnEveryPageWhenChecked) {
  for (const PageWizardChoice& choice : {kGroups, kGroupsNoDisplayOnly}) {
    PagesHarness h;
    ASSERT_TRUE(h.LoadPlan());
    const std::vector<Page> pages = WizardPages(*h.doc, choice);
    ASSERT_EQ(pages.size(), 16u);
    for (int g = 0; g < 16; ++g) {
      const auto& states = pages[static_cast<std::size_t>(g)].groupStates;
      const std::uint8_t expectedFive = g == 5 ? 3 : (choice.displayOnlyOnAllPages ? 1 : 0);
      EXPECT_EQ(states[5], expectedFive) << "page of group " << g;
      // The other groups (editable in the drawing) are hidden off their own page.
      EXPECT_EQ(states[g == 3 ? 4 : 3], 0) << g;
    }
  }
}

TEST(PageWizard, LayerModeMakesOnePagePerLayer) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  h.dialogs.wizardAnswer = kLayers;
  const Page before = CapturePage(*h.doc);
  RunPageWizard(*h.doc, h.prompts, h.dialogs);

  ASSERT_EQ(h.doc->Pages().Count(), 257);
  const Page& page = h.doc->Pages().Pages()[1 + 0x2A];
  EXPECT_EQ(page.name, "P-2A)  doors");
  EXPECT_EQ(h.doc->Pages().Pages()[1].name, "P-00)  ");
  EXPECT_EQ(h.doc->Pages().Pages()[256].name, "P-FF)  ");
  EXPECT_EQ(page.writeGroup, 2);
  std::array<std::uint8_t, 16> writeLayers = before.groupWriteLayer;
  writeLayers[2] = 0x2A;
  EXPECT_EQ(page.groupWriteLayer, writeLayers);
  for (int g = 0; g < 16; ++g) EXPECT_EQ(page.groupStates[static_cast<std::size_t>(g)], g == 2 ? 3 : 0) << g;
  for (int a = 0; a < 256; ++a) EXPECT_EQ(page.layerStates[static_cast<std::size_t>(a)], a == 0x2A ? 3 : 0) << a;
}

TEST(PageWizard, ExistingPagesAreRebuiltOnlyWhenTheUserAgrees) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  ASSERT_TRUE(ApplyPage(*h.doc, 3, true));  // group 2's page is in effect

  h.prompts.answers = {PromptAnswer::No};
  h.dialogs.wizardAnswer = kLayers;
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  ASSERT_EQ(h.prompts.shown.size(), 1u);
  EXPECT_EQ(h.prompts.shown[0], pagetexts::kRebuildText);
  EXPECT_EQ(h.doc->Pages().Count(), 17) << "No leaves everything";
  EXPECT_EQ(h.dialogs.wizardShown, 1);

  h.prompts.answers = {PromptAnswer::Yes};
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.doc->Pages().Count(), 257);
  // The base page's states came back before the wizard ran.
  EXPECT_EQ(h.L().groupVisible[5], 1);
  EXPECT_EQ(h.L().groupEditable[5], 0);
  EXPECT_EQ(h.doc->Display().writeGroup, 0);
  EXPECT_EQ(h.L().groupVisible[0], 1);
}

TEST(PageWizard, CancellingTheDialogAfterAgreeingLeavesNoPages) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  h.dialogs.wizardAnswer.reset();
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  EXPECT_TRUE(h.doc->Pages().Empty());
}

TEST(PageWizard, DoesNothingWithoutADrawing) {
  PagesHarness h;
  RunPageWizard(*h.doc, h.prompts, h.dialogs);
  RebuildPagesWithWizard(*h.doc, kGroups);
  EXPECT_EQ(h.dialogs.wizardShown, 0);
  EXPECT_TRUE(h.doc->Pages().Empty());
}

TEST(PageWizard, RebuildingWithoutQuestionsReplacesThePages) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  RebuildPagesWithWizard(*h.doc, kLayers);
  ASSERT_TRUE(ApplyPage(*h.doc, 5, true));
  RebuildPagesWithWizard(*h.doc, kGroups);
  EXPECT_EQ(h.doc->Pages().Count(), 17);
  EXPECT_TRUE(h.prompts.shown.empty());
  EXPECT_EQ(h.L().layerVisible[0x12], 0) << "the base page's states are in effect again";
  EXPECT_EQ(h.L().layerVisible[0x05], 1);
}

}  // namespace
}  // namespace tarvo
