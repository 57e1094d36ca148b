#pragma once
// Where the browse windows stand in the MDI area: the cells of the N x N
// grid, and the rectangles of the windows tiled side by side.
#include <cstddef>
#include <vector>

#include "core/shell/ScreenGeometry.h"

namespace tarvo {

// The cell of grid window k in an inner area of width x height, relative to
// the area's origin: in single browse (and edit mode) the area itself;
// otherwise (width - 6) / N by (height - 6) / N pixels, row by row.
ScreenRect CellRect(int browseMode, int width, int height, int k);

// count windows tiled vertically over width x height: side by side in one
// row up to three windows; beyond, in columns as many as the square root
// allows, the last columns holding one window more when they do not share
// evenly. Column by column, top to bottom.
std::vector<ScreenRect> VerticalTileRects(std::size_t count, int width, int height);

}  // namespace tarvo
