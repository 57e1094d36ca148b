#include <gtest/gtest.h>

#include "BrowserTestSupport.h"
#include "core/browser/FoundTextView.h"
#include "core/browser/SearchStatusText.h"

namespace tarvo::testing {
namespace {

SearchHit Hit(std::string subFolder, std::string name, std::vector<std::string> texts) {
  SearchHit hit;
  hit.subFolder = std::move(subFolder);
  hit.name = std::move(name);
  for (std::size_t i = 0; i < texts.size(); ++i) hit.texts.push_back({int(i), {std::move(texts[i])}});
  return hit;
}

TEST(SearchResults, ReplaceTheRowsUntilTheNextFill) {
  Browser b;
  b.folders.AddFile("/data/plan.jwc");
  b.list.FillFromFolder("/data");
  b.list.BeginResults();
  EXPECT_TRUE(b.list.ShowsResults());
  EXPECT_TRUE(b.list.Rows().empty());
  b.list.AddResults({Hit("", "a.jwc", {"stair", "stair 2"}), Hit("sub/2F", "b.jwk", {})});
  b.list.AddResults({Hit("sub", "c.tvo", {"x"})});
  ASSERT_EQ(b.list.Rows().size(), 3u);
  EXPECT_EQ(b.list.PathOf(0), "/data/a.jwc");
  EXPECT_EQ(b.list.PathOf(1), "/data/sub/2F/b.jwk");
  EXPECT_EQ(b.list.Rows()[1].folderText, "sub/2F");
  EXPECT_EQ(b.list.PathOf(2), "/data/sub/c.tvo");

  // A result shows its drawing zoomed to the first text found; one found by
  // its title or names alone shows as a row of the folder does.
  b.list.OnRowSelected(0);
  b.list.OnRowSelected(1);
  b.list.OnRowSelected(2);
  EXPECT_EQ(b.host.loaded, (std::vector<std::string>{"/data/a.jwc", "/data/sub/2F/b.jwk", "/data/sub/c.tvo"}));
  EXPECT_EQ(b.host.foundTexts, (std::vector<std::string>{"stair", "x"}));

  b.list.FillFromFolder("/data");
  EXPECT_FALSE(b.list.ShowsResults());
  EXPECT_EQ(b.RowTexts(), std::vector<std::string>{"plan.jwc"});
  b.list.AddResults({Hit("", "late.jwc", {"stair"})});  // a search that ended after the fill
  EXPECT_EQ(b.list.Rows().size(), 1u);
}

TEST(FoundTextView, MarksTheTextsBoxAndZoomsAroundIt) {
  DrawingTables tables;
  tables.textKindHeight[2] = 4;
  // Along x: the box stands above the baseline.
  TextMark mark = MarkOfText({"", 10, 20, 30, 20, 2}, tables);
  EXPECT_EQ(mark, (TextMark{{10, 30, 30, 10}, {20, 20, 24, 24}}));
  // Up the y axis, written vertically: centred on the baseline.
  mark = MarkOfText({"", 0, 0, 0, 10, 2, 0, kTextFlagVertical}, tables);
  EXPECT_EQ(mark, (TextMark{{2, 2, -2, -2}, {0, 10, 10, 0}}));
  // A kind without a height: a square as high as the baseline is long.
  mark = MarkOfText({"", 0, 0, 5, 0, 11}, tables);
  EXPECT_EQ(mark, (TextMark{{0, 5, 5, 0}, {0, 0, 5, 5}}));

  const DrawingWindow frame{0, 368, 518, 0};
  const TextMark text = MarkOfText({"", 100, 50, 200, 50, 2}, tables);
  // 4 x the 100 units long text, centred on it.
  EXPECT_EQ(WindowAroundMark(text, frame), (DrawingWindow{-50, 252, 350, -148}));
  const DrawingWindow small = WindowAroundMark(MarkOfText({"", 100, 50, 101, 50, 2}, tables), frame);
  EXPECT_DOUBLE_EQ(small.xmax - small.xmin, 51.8);  // never less than a tenth of the frame
}

TEST(SearchStatusText, SaysWhatWasFoundAndWhetherTheSearchGoesOn) {
  EXPECT_EQ(SearchStatusText(12, true), "\xE6\xA4\x9C\xE7\xB4\xA2\xE4\xB8\xAD... 12 \xE4\xBB\xB6");  // 検索中... 12 件
  EXPECT_EQ(SearchStatusText(0, false), "0 \xE4\xBB\xB6");
}

}  // namespace
}  // namespace tarvo::testing
