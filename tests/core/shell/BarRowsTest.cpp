#include <gtest/gtest.h>

#include "core/shell/BarRows.h"

namespace tarvo {
namespace {

TEST(BarRows, FillsEachRowInDockingOrderAsFarAsTheWidthAllows) {
  struct Case {
    std::vector<int> widths;
    int available;
    std::vector<int> rows;
  };
  for (const auto& [widths, available, rows] : {
           Case{{340, 430, 430, 170}, 1024, {0, 0, 1, 1}},
           Case{{340, 430, 430, 170}, 1600, {0, 0, 0, 0}},
           Case{{340, 430, 430, 170}, 400, {0, 1, 2, 3}},
           Case{{340, 430}, 770, {0, 0}},
           Case{{900, 100}, 500, {0, 1}},
           Case{{}, 1024, {}},
       }) {
    EXPECT_EQ(BarRows(widths, available), rows) << available;
  }
}

}  // namespace
}  // namespace tarvo
