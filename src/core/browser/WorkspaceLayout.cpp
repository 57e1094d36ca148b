#include "core/browser/WorkspaceLayout.h"

#include <algorithm>

namespace tarvo {

int WorkspaceTabWidth(int tabControlWidth, int tabCount) {
  int width = 80;
  if (tabCount > 0 && tabControlWidth / tabCount <= 80) width = tabControlWidth / tabCount;
  return width - 3;
}

int FolderTreeHeight(int area, int tree, int list) {
  // Before anything was measured the two share the area equally.
  const int height = tree + list > 0 ? static_cast<int>(static_cast<long long>(area) * tree / (tree + list)) : area / 2;
  return std::max(std::min(height, area - 8), 5);
}

}  // namespace tarvo
