#include "core/shell/BarRows.h"

namespace tarvo {

std::vector<int> BarRows(std::span<const int> widths, int available) {
  std::vector<int> rows;
  int row = 0, used = 0;
  for (const int width : widths) {
    if (used > 0 && used + width > available) {
      ++row;
      used = 0;
    }
    rows.push_back(row);
    used += width;
  }
  return rows;
}

}  // namespace tarvo
