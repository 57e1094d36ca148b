#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageTexts.h"
#include "core/pages/PagesHarness.h"

namespace tarvo {
namespace {

using namespace commands;
using pages_testing::PagesHarness;
using pages_testing::UniformPage;

struct RuleCase {
  const char* what;
  bool loaded;
  int pages;    // 0: none
  int current;  // applied when there are pages
  std::vector<int> enabled;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class PageCommandRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PageCommandRules, EnableAsTheListAndTheDrawingAllow) {
  const RuleCase& c = GetParam();
  PagesHarness h;
  if (c.loaded) {
    ASSERT_TRUE(h.LoadPlan());
  }
  for (int i = 0; i < c.pages; ++i) h.doc->Pages().Append(UniformPage(std::to_string(i), 3));
  if (c.pages > 0) {
    ASSERT_TRUE(ApplyPage(*h.doc, c.current, false));
  }
  std::vector<int> enabled;
  for (int id : {kPageWizard, kDeleteAllPages, kCopyPages, kDeleteSelectedPages, kRenamePage}) {
    if (PageCommandState(h.doc.get(), id).enabled) enabled.push_back(id);
  }
  EXPECT_EQ(enabled, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageCommandRules,
    ::testing::Values(
        RuleCase{"no drawing, no pages", false, 0, 0, {kCopyPages}},
        RuleCase{"a drawing without pages", true, 0, 0, {kPageWizard, kCopyPages}},
        RuleCase{"on the base page", true, 3, 0, {kPageWizard, kDeleteAllPages, kCopyPages}},
        RuleCase{
            "on page 2", true, 3, 2, {kPageWizard, kDeleteAllPages, kCopyPages, kDeleteSelectedPages, kRenamePage}},
        RuleCase{
            "pages kept after a drawing failed to load", false, 3, 1, {kCopyPages, kDeleteSelectedPages, kRenamePage}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PageCommands, NoActiveDocumentEnablesNothing) {
  EXPECT_FALSE(PageCommandState(nullptr, kCopyPages).enabled);
  EXPECT_FALSE(IsPageCommand(kSingleBrowse));
}

TEST(PageCommands, DeleteAllAsksAndReturnsToTheBasePage) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  EnsureBasePage(*h.doc, false);
  h.doc->Pages().Append(UniformPage("hidden", 0));
  ASSERT_TRUE(ApplyPage(*h.doc, 1, true));

  h.prompts.answers = {PromptAnswer::No};
  DeleteAllPages(*h.doc, h.prompts);
  EXPECT_EQ(h.doc->Pages().Count(), 2);
  EXPECT_EQ(h.L().groupVisible[0], 0);

  DeleteAllPages(*h.doc, h.prompts);
  EXPECT_EQ(h.prompts.shown, (std::vector<std::string>(2, pagetexts::kDeleteAllText)));
  EXPECT_TRUE(h.doc->Pages().Empty());
  EXPECT_EQ(h.L().groupVisible[0], 1) << "the base page's states came back";
}

TEST(PageCommands, CopyOnAnEmptyListMakesTheBasePageFirst) {
  PagesHarness h;
  CopyPages(*h.doc, {});
  EXPECT_TRUE(h.doc->Pages().Empty()) << "nothing without a drawing";
  ASSERT_TRUE(h.LoadPlan());
  CopyPages(*h.doc, {});
  EXPECT_EQ(h.Names(), (std::vector<std::string>{pagetexts::kBasePageName,
                                                 std::string(pagetexts::kBasePageName) + pagetexts::kCopySuffix}));
}

TEST(PageCommands, RunningACommandGoesThroughItsRule) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  const PageCommandServices services{&h.prompts, &h.dialogs, &h.codec};
  const std::vector<int> selected{0, 1};
  EXPECT_TRUE(RunPageCommand(*h.doc, kCopyPages, selected, services));
  EXPECT_EQ(h.doc->Pages().Count(), 2);
  // On the base page, delete and rename are disabled and do nothing.
  h.dialogs.pageNameAnswer = "x";
  EXPECT_TRUE(RunPageCommand(*h.doc, kDeleteSelectedPages, selected, services));
  EXPECT_TRUE(RunPageCommand(*h.doc, kRenamePage, selected, services));
  EXPECT_EQ(h.doc->Pages().Count(), 2);
  EXPECT_TRUE(h.dialogs.namesShown.empty());
  EXPECT_FALSE(RunPageCommand(*h.doc, kSingleBrowse, selected, services));
}

TEST(PageCommands, RenameStartsFromTheCurrentNameAndKeepsFiftyBytes) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  EnsureBasePage(*h.doc, false);
  h.doc->Pages().Append(UniformPage("old", 3));
  ASSERT_TRUE(ApplyPage(*h.doc, 1, false));

  h.dialogs.pageNameAnswer.reset();
  RenamePage(*h.doc, h.dialogs, h.codec);
  EXPECT_EQ(h.doc->Pages().Pages()[1].name, "old") << "cancel keeps the name";

  h.dialogs.pageNameAnswer = std::string(60, 'n');
  RenamePage(*h.doc, h.dialogs, h.codec);
  EXPECT_EQ(h.dialogs.namesShown, (std::vector<std::string>{"old", "old"}));
  EXPECT_EQ(h.doc->Pages().Pages()[1].name, std::string(50, 'n'));

  h.dialogs.pageNameAnswer = "";
  RenamePage(*h.doc, h.dialogs, h.codec);
  EXPECT_EQ(h.doc->Pages().Pages()[1].name, "") << "an empty name is accepted";
}

TEST(PageCommands, AfterDeletingTheCurrentPageRenameAndStoreLeaveTheOthersAlone) {
  PagesHarness h;
  ASSERT_TRUE(h.LoadPlan());
  EnsureBasePage(*h.doc, false);
  for (const char* name : {"1", "2", "3"}) h.doc->Pages().Append(UniformPage(name, 3));
  ASSERT_TRUE(ApplyPage(*h.doc, 3, true));
  DeleteSelectedPages(*h.doc, std::vector<int>{3});
  EXPECT_EQ(h.doc->Pages().CurrentIndex(), 0);
  EXPECT_FALSE(PageCommandState(h.doc.get(), kRenamePage).enabled);

  const std::vector<Page> before = h.doc->Pages().Pages();
  StoreIntoCurrentPage(*h.doc);
  for (std::size_t i = 1; i < before.size(); ++i) EXPECT_EQ(h.doc->Pages().Pages()[i], before[i]) << i;
}

}  // namespace
}  // namespace tarvo
