#pragma once
// The built-in dash patterns of line types 0..10, one table for the screen
// and one for printed and metafile output. Lengths are in pattern units; the
// elements at even positions are drawn, those at odd positions are gaps.
#include <array>

namespace tarvo {

struct DashPattern {
  int count = 0;
  std::array<double, 6> lengths{};
};

// lineType must already be clamped to 0..10.
const DashPattern& DashPatternOf(bool printTable, int lineType);

}  // namespace tarvo
