#include <gtest/gtest.h>

#include "core/pages/FavouritePageStore.h"
#include "core/pages/PageCommands.h"
#include "core/pages/PageTexts.h"
#include "core/pages/PagesHarness.h"
#include "core/pages/SetNameMessages.h"

namespace tarvo {
namespace {

using pages_testing::kSetFolder;
using pages_testing::PagesHarness;
using pages_testing::UniformPage;

// A document with a drawing, its base page and the given pages after it.
struct StoreHarness : PagesHarness {
  explicit StoreHarness(std::vector<Page> pages = {UniformPage("one", 1)}) {
    EXPECT_TRUE(LoadPlan());
    EnsureBasePage(*doc, false);
    for (Page& page : pages) doc->Pages().Append(std::move(page));
  }
  void PutSet(const std::string& name, const std::vector<Page>& pagesAfterBase) {
    std::vector<Page> pages{UniformPage("base", 3)};
    pages.insert(pages.end(), pagesAfterBase.begin(), pagesAfterBase.end());
    files.Put(SetPath(name), WritePageSet(pages));
  }
  PageSetRead ReadSet(const std::string& name) {
    const auto bytes = files.ReadFile(SetPath(name));
    EXPECT_TRUE(bytes) << name;
    return bytes ? ReadPageSet(*bytes) : PageSetRead{};
  }
  std::vector<std::string> SetNames() { return store.MenuNames(); }
};

TEST(FavouritePages, SavingNeedsAPageBesideTheBasePage) {
  StoreHarness h(std::vector<Page>{});
  EXPECT_FALSE(FavouritePageStore::SaveState(h.doc.get()).enabled);
  EXPECT_FALSE(FavouritePageStore::SaveState(nullptr).enabled);
  h.dialogs.favouriteAnswers = {"plan"};
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_TRUE(h.dialogs.presetsShown.empty());

  h.doc->Pages().Append(UniformPage("one", 1));
  EXPECT_TRUE(FavouritePageStore::SaveState(h.doc.get()).enabled);
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  const PageSetRead read = h.ReadSet("plan");
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.pages, std::vector<Page>{UniformPage("one", 1)});
  EXPECT_TRUE(h.files.folders.contains(kSetFolder)) << "the folder is made on first use";
  EXPECT_EQ(h.store.CurrentFavouriteName(), "") << "saving does not change the current name";
}

TEST(FavouritePages, AnExistingNameInOtherCaseIsOverwrittenOnlyOnYes) {
  StoreHarness h;
  h.PutSet("PLAN", {UniformPage("old", 0)});
  h.PutSet("other", {});

  h.prompts.answers = {PromptAnswer::No, PromptAnswer::Yes};
  h.dialogs.favouriteAnswers = {"plan", "plan"};
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);

  EXPECT_EQ(h.prompts.shown, (std::vector<std::string>(2, std::string("plan") + pagetexts::kOverwriteSuffix)));
  EXPECT_EQ(h.dialogs.presetsShown, (std::vector<std::string>{"", "plan"})) << "No shows the dialog again";
  EXPECT_EQ(h.dialogs.setNamesShown, (std::vector<std::string>{"PLAN", "other"}));
  // The set keeps its file: replaced as a file system that ignores case would.
  EXPECT_EQ(h.ReadSet("PLAN").pages, std::vector<Page>{UniformPage("one", 1)});
  EXPECT_FALSE(h.files.Has(h.SetPath("plan")));
  EXPECT_EQ(h.SetNames(), (std::vector<std::string>{"PLAN", "other"}));
}

TEST(FavouritePages, TwentySetsAreTheMostEvenForAnExistingName) {
  StoreHarness h;
  for (int i = 0; i < 20; ++i) h.PutSet("set" + std::to_string(i), {});
  h.dialogs.favouriteAnswers = {"set3"};
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{pagetexts::kTooManySets});
  EXPECT_TRUE(h.dialogs.presetsShown.empty());
  EXPECT_EQ(h.SetNames().size(), 20u);
  h.PutSet("set20", {});
  EXPECT_EQ(h.SetNames().size(), 20u) << "the menu shows the first twenty";
}

TEST(FavouritePages, MorePagesThanASetHoldsAreRefusedBeforeANameIsAsked) {
  StoreHarness h(std::vector<Page>(static_cast<std::size_t>(kMostPagesInSet) + 1, UniformPage("p", 1)));
  h.dialogs.favouriteAnswers = {"plan"};
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{pagetexts::kSetTooLarge});
  EXPECT_TRUE(h.dialogs.presetsShown.empty());
  EXPECT_FALSE(h.files.Has(h.SetPath("plan")));

  h.doc->Pages().DeleteSelected(std::vector<int>{1});
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.ReadSet("plan").pages.size(), static_cast<std::size_t>(kMostPagesInSet)) << "the largest set is saved";
}

TEST(FavouritePages, AnEmptyOrUnusableNameAsksAgainHoldingTheText) {
  StoreHarness h;
  h.dialogs.favouriteAnswers = {"", "../up", "a/b", "fine"};
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.dialogs.presetsShown, (std::vector<std::string>{"", "", "../up", "a/b"}));
  EXPECT_EQ(h.prompts.shown, (std::vector<std::string>(2, SetNameMessage(FileNameProblem::Separator))));
  EXPECT_TRUE(h.files.Has(h.SetPath("fine")));
  EXPECT_EQ(h.files.files.size(), 2u) << "the set and the order file, nothing outside the folder";
}

TEST(FavouritePages, AFailedWriteSaysSo) {
  StoreHarness h;
  h.files.cannotMakeFolders = true;  // the folder cannot be made
  h.dialogs.favouriteAnswers = {"plan"};
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{pagetexts::kCannotSave});
}

TEST(FavouritePages, LoadingReplacesThePagesAndAppliesTheBasePage) {
  StoreHarness h({UniformPage("hides all", 0)});
  ASSERT_TRUE(ApplyPage(*h.doc, 1, true));
  h.PutSet("first", {});
  h.PutSet("second", {UniformPage("a", 1, 2), UniformPage("b", 3, 4)});

  h.store.LoadSet(*h.doc, 1, false, h.prompts);
  EXPECT_EQ(h.Names(), (std::vector<std::string>{pagetexts::kBasePageName, "a", "b"}));
  EXPECT_EQ(h.doc->Pages().CurrentIndex(), 0);
  // The base page is taken again from the old base page's states.
  EXPECT_EQ(h.L().groupVisible[0], 1);
  EXPECT_EQ(h.L().groupEditable[5], 0);
  EXPECT_EQ(h.store.CurrentFavouriteName(), "second");

  h.store.LoadSet(*h.doc, 0, false, h.prompts);
  EXPECT_EQ(h.Names(), std::vector<std::string>{pagetexts::kBasePageName}) << "n = 0 leaves the base page";
  EXPECT_EQ(h.store.CurrentFavouriteName(), "first");
  EXPECT_TRUE(h.prompts.shown.empty());
}

TEST(FavouritePages, LoadingNeedsADrawingAndAReadableFile) {
  PagesHarness h;
  h.files.Put(h.SetPath("s"), WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("p", 1)}));
  h.store.LoadSet(*h.doc, 0, false, h.prompts);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{pagetexts::kCannotLoadText});
  EXPECT_TRUE(h.doc->Pages().Empty());

  ASSERT_TRUE(h.LoadPlan());
  CopyPages(*h.doc, {});
  h.files.unreadable.insert(h.SetPath("s"));
  h.store.LoadSet(*h.doc, 0, false, h.prompts);
  EXPECT_EQ(h.prompts.shown.back(), pagetexts::kCannotRead);
  EXPECT_EQ(h.doc->Pages().Count(), 2) << "the pages are unchanged";
}

TEST(FavouritePages, ADamagedSetKeepsThePagesReadBeforeTheDamage) {
  StoreHarness h;
  std::vector<std::uint8_t> bytes =
      WritePageSet(std::vector<Page>{UniformPage("b", 3), UniformPage("kept", 1), UniformPage("cut", 1)});
  bytes.resize(bytes.size() - 20);
  h.files.Put(h.SetPath("damaged"), bytes);
  h.store.LoadSet(*h.doc, 0, false, h.prompts);
  EXPECT_EQ(h.Names(), (std::vector<std::string>{pagetexts::kBasePageName, "kept"}));
  ASSERT_EQ(h.prompts.shown.size(), 1u);
  EXPECT_EQ(h.prompts.shown[0], pagetexts::kDamagedSet + h.SetPath("damaged"));
  EXPECT_EQ(h.store.CurrentFavouriteName(), "");
}

TEST(FavouritePages, ShiftDeletesTheSetOnlyOnOk) {
  StoreHarness h;
  h.PutSet("keep", {});
  h.PutSet("gone", {});
  h.prompts.answers = {PromptAnswer::Cancel};
  h.store.LoadSet(*h.doc, 0, true, h.prompts);
  EXPECT_EQ(h.prompts.shown, std::vector<std::string>{std::string("gone") + pagetexts::kDeleteSetSuffix});
  EXPECT_TRUE(h.files.Has(h.SetPath("gone")));
  EXPECT_EQ(h.doc->Pages().Count(), 2) << "Shift never loads";

  h.store.LoadSet(*h.doc, 0, true, h.prompts);
  EXPECT_FALSE(h.files.Has(h.SetPath("gone")));
  EXPECT_EQ(h.SetNames(), std::vector<std::string>{"keep"});

  h.files.undeletable.insert(h.SetPath("keep"));
  h.store.LoadSet(*h.doc, 0, true, h.prompts);
  EXPECT_EQ(h.prompts.shown.back(), pagetexts::kCannotDeleteSet);
}

TEST(FavouritePages, TheLoadedSetsNameIsOfferedWhenSaving) {
  StoreHarness h;
  h.PutSet("1F plans", {UniformPage("x", 3)});
  h.store.LoadSet(*h.doc, 0, false, h.prompts);
  h.store.SaveAsSet(*h.doc, h.prompts, h.dialogs);
  EXPECT_EQ(h.dialogs.presetsShown, std::vector<std::string>{"1F plans"});
}

}  // namespace
}  // namespace tarvo
