#include "core/browser/BrowseGrid.h"

#include <cmath>

namespace tarvo {

ScreenRect CellRect(int browseMode, int width, int height, int k) {
  const int n = browseMode;
  if (n < 1) return {0, 0, width, height};
  // The 6 pixels leave the grid inside the area's own edge.
  const int w = (width - 6) / n;
  const int h = (height - 6) / n;
  const int column = k % n;
  const int row = k / n;
  return {w * column, h * row, w * (column + 1), h * (row + 1)};
}

std::vector<ScreenRect> VerticalTileRects(std::size_t count, int width, int height) {
  std::vector<ScreenRect> rects;
  if (count == 0) return rects;
  const std::size_t columns = count <= 3 ? count : static_cast<std::size_t>(std::sqrt(static_cast<double>(count)));
  const std::size_t perColumn = count / columns;
  const std::size_t longColumns = count % columns;  // the last ones hold one more
  rects.reserve(count);
  for (std::size_t c = 0; c < columns; ++c) {
    const int left = static_cast<int>(static_cast<long long>(width) * c / columns);
    const int right = static_cast<int>(static_cast<long long>(width) * (c + 1) / columns);
    const std::size_t rows = perColumn + (c >= columns - longColumns ? 1 : 0);
    for (std::size_t r = 0; r < rows; ++r) {
      const int top = static_cast<int>(static_cast<long long>(height) * r / rows);
      const int bottom = static_cast<int>(static_cast<long long>(height) * (r + 1) / rows);
      rects.push_back({left, top, right, bottom});
    }
  }
  return rects;
}

}  // namespace tarvo
