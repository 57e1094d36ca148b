#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/document/LineOrderSort.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace tarvo {
namespace {

using fixtures::LineFields;

std::vector<std::uint8_t> LineBytes(const std::vector<LineFields>& lines) {
  fixtures::DrawingFields s;
  s.entities.lines = lines;
  return fixtures::BuildDrawing(s);
}

TEST(LineOrderSort, LongestFirstAndEqualKeysKeepTheirOrder) {
  fixtures::DocumentHarness h;
  // Keys 1, 3, 2 and a second line of key 2.
  ASSERT_TRUE(h.Load(LineBytes({{0, 0, 1, 0}, {0, 0, 0, 3}, {0, 0, 1, 1}, {5, 5, 7, 5}})));
  EXPECT_EQ(h.doc->SortLineOrderStep(-1), LineOrderSort::kSorting);
  EXPECT_EQ(h.doc->SortLineOrderStep(-1), LineOrderSort::kIdle);
  EXPECT_EQ(std::vector<std::int32_t>(h.doc->LineOrder().begin(), h.doc->LineOrder().end()),
            (std::vector<std::int32_t>{1, 2, 3, 0}));
}

TEST(LineOrderSort, NoLinesFinishAtTheFirstSortingStep) {
  fixtures::DocumentHarness h;
  ASSERT_TRUE(h.Load(LineBytes({})));
  EXPECT_EQ(h.doc->SortLineOrderStep(-1), LineOrderSort::kSorting);
  EXPECT_EQ(h.doc->SortLineOrderStep(-1), LineOrderSort::kIdle);
  EXPECT_TRUE(h.doc->LineOrder().empty());
}

TEST(LineOrderSort, WaitsUntilTheDocumentIsLoaded) {
  LineOrderSort sort;
  ASSERT_TRUE(sort.Reset(3));
  EXPECT_EQ(sort.Step(LineOrderSort::kArmed, false, {}), LineOrderSort::kWaiting);
  EXPECT_EQ(sort.Step(-1, false, {}), LineOrderSort::kWaiting);
}

TEST(LineOrderSort, BoundedStepsResumeExactlyAndMatchAStableSort) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-1000, 1000);
  std::vector<LineFields> lines(20000);
  for (auto& l : lines) l = {coordinate(random), coordinate(random), coordinate(random), coordinate(random)};
  fixtures::DocumentHarness h;
  ASSERT_TRUE(h.Load(LineBytes(lines)));
  int ticks = 0;
  while (h.doc->SortLineOrderStep(-1) != LineOrderSort::kIdle) {
    ++ticks;
    // Meanwhile the order is always a permutation the view can draw from.
    if (ticks == 10) {
      auto partial = h.doc->LineOrder();
      std::sort(partial.begin(), partial.end());
      for (std::int32_t i = 0; i < 20000; ++i) ASSERT_EQ(partial[static_cast<std::size_t>(i)], i);
    }
  }
  EXPECT_GT(ticks, 10);  // 20000 lines need many 5000-comparison steps
  const auto& order = h.doc->LineOrder();
  auto key = [&](std::int32_t i) {
    const auto& l = lines[static_cast<std::size_t>(i)];
    return std::fabs(l.y1 - l.y2) + std::fabs(l.x1 - l.x2);
  };
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [&](auto a, auto b) { return key(a) > key(b); }));
}

}  // namespace
}  // namespace tarvo
