#pragma once
// The drawings of the listed folder that the browse grid pages through, in
// the order the file list shows them, with the page shown.
#include <string>
#include <vector>

#include "core/browser/ExtensionFilter.h"

namespace tarvo {

struct BrowseList {
  std::vector<std::string> paths;
  int page = 0;
  std::string loadingPath;  // the path being loaded into a grid window

  void Clear() { paths.clear(); }
  // Appends a listed file when the grid pages through its kind.
  void Offer(const std::string& path) {
    if (IsPagedDrawing(path)) paths.push_back(path);
  }
};

}  // namespace tarvo
