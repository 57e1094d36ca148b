#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "core/model/BoxIndex.h"

namespace tarvo {
namespace {

bool Meets(const EntityBox& b, const DrawingWindow& w) {
  return b.xmin <= w.xmax && b.xmax >= w.xmin && b.ymin <= w.ymax && b.ymax >= w.ymin;
}

// Boxes of every size over a 1000 x 700 sheet: most small, some long, some
// flat or single points, a few far outside it and a few not finite.
std::vector<EntityBox> MixedBoxes(int count) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, 1000), y(0, 700), unit(0, 1);
  std::vector<EntityBox> boxes;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int i = 0; i < count; ++i) {
    const double x0 = x(random), y0 = y(random);
    const double kind = unit(random);
    double w = unit(random) * 5, h = unit(random) * 5;
    if (kind < 0.05) w = unit(random) * 1000;       // long across
    if (kind >= 0.05 && kind < 0.08) h = 0;         // flat
    if (kind >= 0.08 && kind < 0.10) w = h = 0;     // a point
    if (kind >= 0.10 && kind < 0.11) w = h = 3000;  // larger than the sheet
    EntityBox box{x0, y0, x0 + w, y0 + h};
    if (kind >= 0.11 && kind < 0.12) box.xmin = nan;
    if (kind >= 0.12 && kind < 0.13) box = {-5e8, -5e8, -5e8 + 1, -5e8 + 1};  // far away
    boxes.push_back(box);
  }
  return boxes;
}

BoxIndex IndexOf(const std::vector<EntityBox>& boxes) {
  return BoxIndex::Build(static_cast<std::int32_t>(boxes.size()), [&](std::int32_t i, EntityBox& box) {
    box = boxes[static_cast<std::size_t>(i)];
    return std::isfinite(box.xmin) && std::isfinite(box.ymin) && std::isfinite(box.xmax) && std::isfinite(box.ymax);
  });
}

TEST(BoxIndex, CollectsEveryBoxThatMeetsTheWindowOnce) {
  const std::vector<EntityBox> boxes = MixedBoxes(20'000);
  const BoxIndex index = IndexOf(boxes);
  const DrawingWindow windows[] = {
      {0, 700, 1000, 0},           // the sheet
      {500, 360, 510, 350},        // a small window inside
      {-20, 10, 5, -30},           // over a corner
      {990, 700, 1200, 690},       // over the right edge
      {300, 300, 300, 300},        // one point
      {2000, 3000, 2500, 2000},    // beside everything
      {-6e8, -4e8, -4e8, -6e8},    // the far boxes
      {-1e12, 1e12, 1e12, -1e12},  // more than everything
      {412.5, 700, 412.5, 0},      // a vertical line
  };
  for (const DrawingWindow& w : windows) {
    std::vector<std::int32_t> found;
    index.Collect(w, found);
    EXPECT_EQ(index.CountNear(w), static_cast<std::int64_t>(found.size()));
    const std::set<std::int32_t> unique(found.begin(), found.end());
    EXPECT_EQ(unique.size(), found.size()) << "an entity is collected once";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const bool finite = std::isfinite(boxes[i].xmin);
      if (finite && Meets(boxes[i], w)) {
        EXPECT_TRUE(unique.count(static_cast<std::int32_t>(i))) << "box " << i << " meets " << w.xmin << "," << w.ymin;
      }
      if (!finite) {
        EXPECT_FALSE(unique.count(static_cast<std::int32_t>(i)));
      }
    }
  }
  EXPECT_EQ(index.IndexedCount(), 20'000);
  EXPECT_LT(index.size(), 20'000) << "boxes that are not finite are left out";
}

TEST(BoxIndex, ASmallWindowCollectsASmallShare) {
  // Small boxes spread evenly: a window of a hundredth of the sheet finds
  // little more than a hundredth of them.
  std::mt19937 random(3);
  std::uniform_real_distribution<double> x(0, 1000), y(0, 1000);
  std::vector<EntityBox> boxes;
  for (int i = 0; i < 100'000; ++i) {
    const double x0 = x(random), y0 = y(random);
    boxes.push_back({x0, y0, x0 + 1, y0 + 1});
  }
  const BoxIndex index = IndexOf(boxes);
  const std::int64_t near = index.CountNear({450, 550, 550, 450});
  EXPECT_GT(near, 900);
  EXPECT_LT(near, 2'000);
  // Memory: the entries and about a third of a byte an entity for the cells.
  EXPECT_LT(index.MemoryBytes(), boxes.size() * 5);
}

TEST(BoxIndex, FlatOrEmptyDrawings) {
  // Every box on one horizontal line: the bounds have no height.
  std::vector<EntityBox> flat;
  for (int i = 0; i < 1000; ++i) flat.push_back({i * 1.0, 5, i + 0.5, 5});
  const BoxIndex index = IndexOf(flat);
  std::vector<std::int32_t> found;
  index.Collect({10, 5, 12, 5}, found);
  std::sort(found.begin(), found.end());
  ASSERT_GE(found.size(), 3u);
  const std::vector<std::int32_t> meeting{10, 11, 12};
  EXPECT_TRUE(std::includes(found.begin(), found.end(), meeting.begin(), meeting.end()));
  found.clear();
  index.Collect({10, 4, 12, 0}, found);
  EXPECT_TRUE(found.empty()) << "below the line";

  const BoxIndex none = IndexOf({});
  EXPECT_EQ(none.size(), 0);
  EXPECT_EQ(none.CountNear({0, 1, 1, 0}), 0);
  found.clear();
  none.Collect({0, 1, 1, 0}, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace tarvo
