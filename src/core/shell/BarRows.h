#pragma once
// How the main frame's tool bars stand at the top on a first start: docked in
// a fixed order (standard, layer-group, layer, multi-window), each row filled
// from the left as far as the frame's width allows, so that the bars read in
// their docking order and none is cut off.
#include <span>
#include <vector>

namespace tarvo {

// The row of each bar, from 0, for bars of the given widths in docking order.
// A bar wider than the whole width stands alone in its row.
std::vector<int> BarRows(std::span<const int> widths, int available);

}  // namespace tarvo
