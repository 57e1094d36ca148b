#include <gtest/gtest.h>

#include "BrowserTestSupport.h"
#include "core/browser/BrowserTexts.h"
#include "core/browser/FavouriteFolders.h"
#include "core/browser/FavouriteOrganiser.h"
#include "fixtures/MemorySettingsStore.h"

namespace tarvo::testing {
namespace {

class FavouriteFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    b.folders.AddFolder("/data/plans");
    b.folders.AddFolder("/data2");
    b.tree.RebuildTree();
  }
  void Store(int slot, const std::string& path, const std::string& title) {
    store.sections["BestFolder"][std::to_string(slot) + "_F"] = path;
    store.sections["BestFolder"][std::to_string(slot) + "_T"] = title;
  }
  std::string PathIn(int slot) { return favourites.Slot(slot).path; }

  fixtures::MemorySettingsStore store;
  FavouriteFolders favourites{store};
  Browser b;
};

TEST_F(FavouriteFoldersTest, MenuItemsCarryTheirSlotsAndMarkTheCurrentFolderByPlainPrefix) {
  Store(0, "/data", "図面");
  Store(2, "/home/user", "ホーム");
  const auto items = favourites.MenuItems("/data2");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].commandId, 33059);
  EXPECT_EQ(items[0].text, "図面 (/data)");
  EXPECT_TRUE(items[0].checked) << "plain text: /data2 begins with /data";
  EXPECT_EQ(items[1].commandId, 33061);
  EXPECT_FALSE(items[1].checked);
  EXPECT_TRUE(favourites.MenuItems("/data/plans")[0].checked);
  EXPECT_FALSE(favourites.MenuItems("/dat")[0].checked);
  EXPECT_FALSE(favourites.MenuItems("")[0].checked);
}

TEST_F(FavouriteFoldersTest, AddingTakesTheFirstFreeSlot) {
  Store(0, "/a", "A");
  Store(2, "/c", "C");
  std::string asked;
  favourites.Add("/data/plans", b.prompts, [&](const std::string& path) {
    asked = path;
    return NewFavourite{"計画", path + "/"};  // the user may change the path; it is written as given
  });
  EXPECT_EQ(asked, "/data/plans");
  EXPECT_EQ(favourites.Slot(1), (FavouriteFolder{1, "/data/plans/", "計画"}));
  favourites.Add("/data", b.prompts, [](const std::string&) { return std::nullopt; });
  EXPECT_EQ(PathIn(3), "") << "Cancel writes nothing";
  EXPECT_TRUE(b.prompts.shown.empty());
}

TEST_F(FavouriteFoldersTest, AddingWithoutAFolderOrWithEverySlotTakenSaysSo) {
  bool asked = false;
  favourites.Add("", b.prompts, [&](const std::string&) {
    asked = true;
    return NewFavourite{"x", "/x"};
  });
  EXPECT_FALSE(asked);
  EXPECT_EQ(b.prompts.shown.back(), browsertexts::kCannotAddFolder);
  for (int slot = 0; slot < 20; ++slot) Store(slot, "/f" + std::to_string(slot), "t");
  const int writes = store.writes;
  favourites.Add("/data", b.prompts, [](const std::string& path) { return NewFavourite{"x", path}; });
  EXPECT_EQ(b.prompts.shown.back(), "これ以上登録できません。\n整理してからやり直してください。\n");
  EXPECT_EQ(store.writes, writes);
}

TEST_F(FavouriteFoldersTest, GoingToAFavouriteWalksTheTreeAndShiftRemovesIt) {
  Store(3, "/data/plans", "計画");
  favourites.GoTo(3, false, b.prompts, b.tree);
  EXPECT_EQ(b.tree.GetCurrentFolderPath(), "/data/plans");

  b.prompts.answers = {PromptAnswer::Cancel, PromptAnswer::Ok};
  favourites.GoTo(3, true, b.prompts, b.tree);
  EXPECT_EQ(b.prompts.shown.back(), "計画 (/data/plans) を削除しますか？");
  EXPECT_EQ(b.prompts.titles.back(), "お気に入りフォルダの削除...");
  EXPECT_EQ(PathIn(3), "/data/plans");
  favourites.GoTo(3, true, b.prompts, b.tree);
  EXPECT_EQ(PathIn(3), "");
  EXPECT_EQ(favourites.Slot(3).title, "");
  EXPECT_TRUE(favourites.MenuItems("").empty());
}

TEST_F(FavouriteFoldersTest, OrganisingMovesDeletesRenamesAndWritesBackFromSlotZero) {
  Store(0, "/a", "A");
  Store(2, "/b", "B");
  Store(7, "/c", "C");
  FavouriteOrganiser organiser(favourites.Used());
  EXPECT_EQ(organiser.MoveUp(0), 0u) << "the first row stays";
  EXPECT_EQ(organiser.MoveDown(2), 2u) << "the last row stays";
  EXPECT_EQ(organiser.MoveUp(std::nullopt), std::nullopt);
  EXPECT_EQ(organiser.MoveDown(0), 1u);
  EXPECT_EQ(organiser.Rows()[1].path, "/a");
  EXPECT_EQ(organiser.Delete(0), 0u) << "the row that takes its place";
  EXPECT_EQ(organiser.Delete(1), std::nullopt) << "nothing after the last row";
  organiser.Rename(0, "");
  organiser.Rename(0, "新しい名前");
  ASSERT_EQ(organiser.Rows().size(), 1u);
  favourites.WriteAll(organiser.Rows());
  EXPECT_EQ(favourites.Slot(0), (FavouriteFolder{0, "/a", "新しい名前"}));
  for (int slot = 1; slot < 20; ++slot) EXPECT_EQ(PathIn(slot), "") << slot;
}

}  // namespace
}  // namespace tarvo::testing
