#include <gtest/gtest.h>

#include "core/model/CommandIds.h"
#include "core/views/ViewMenus.h"

namespace tarvo {
namespace {

using namespace commands;

TEST(ViewMenus, BrowseContextMenuOffersTheHandOff) {
  const auto items = BrowseContextMenu();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].id, kOpenInEditMode);
  EXPECT_EQ(items[0].text, "編集モードで開く");
  EXPECT_EQ(items[1].id, kOpenWithAssociated);
  EXPECT_EQ(items[1].text, "拡張子関連付けアプリケーションで開く");
  EXPECT_EQ(items[2].id, 0);
  EXPECT_EQ(items[3].id, kOpenPageInEditMode);
  EXPECT_EQ(items[3].text, "このページの全ファイルを編集モードで開く");
  for (const auto& item : items) {
    if (item.id != 0) {
      EXPECT_TRUE(item.enabled) << item.id;
    }
  }
}

TEST(ViewMenus, ZoomPopupShowsTheFactorAndChecksItsItem) {
  const auto items = ZoomPopupMenu(0.7);
  ASSERT_EQ(items.size(), 19u);
  EXPECT_EQ(items[0].id, kDrawProperties);
  EXPECT_EQ(items[0].text, "ドロープロパティ");
  EXPECT_EQ(items[1].id, 0);
  EXPECT_EQ(items[2].id, kZoomCurrent);
  EXPECT_EQ(items[2].text, "現在 70.00%");
  EXPECT_FALSE(items[2].enabled);
  EXPECT_EQ(items[3].text, "20.00%");
  EXPECT_EQ(items[18].id, kZoomLast);
  EXPECT_EQ(items[18].text, "170.00%");
  for (std::size_t i = 3; i < items.size(); ++i) EXPECT_EQ(items[i].checked, items[i].id == 33006) << items[i].text;
  EXPECT_EQ(ZoomPopupMenu(0.655)[2].text, "現在 65.50%");
  for (const auto& item : ZoomPopupMenu(0.655)) EXPECT_FALSE(item.checked);
}

// Every choice sets its factor, and the popup then checks that choice.
TEST(ViewMenus, ZoomChoiceRoundTrip) {
  for (int id = kZoomFirst; id <= kZoomLast; ++id) {
    const auto factor = ZoomChoiceFactor(id);
    ASSERT_TRUE(factor);
    EXPECT_NEAR(*factor, (id - kZoomFirst + 2) * 0.1, 1e-12);
    for (const auto& item : ZoomPopupMenu(*factor)) {
      if (item.id >= kZoomFirst) {
        EXPECT_EQ(item.checked, item.id == id) << id << " " << item.id;
      }
    }
  }
  EXPECT_FALSE(ZoomChoiceFactor(kZoomCurrent));
  EXPECT_FALSE(ZoomChoiceFactor(kZoomLast + 1));
}

}  // namespace
}  // namespace tarvo
