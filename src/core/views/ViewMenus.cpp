#include "core/views/ViewMenus.h"

#include <cmath>
#include <cstdio>

#include "core/model/CommandIds.h"

namespace tarvo {

std::vector<ViewMenuItem> BrowseContextMenu() {
  using namespace commands;
  return {
      {kOpenInEditMode, "編集モードで開く", true, false},
      {kOpenWithAssociated, "拡張子関連付けアプリケーションで開く", true, false},
      {0, "", true, false},
      {kOpenPageInEditMode, "このページの全ファイルを編集モードで開く", true, false},
  };
}

std::vector<ViewMenuItem> ZoomPopupMenu(double outZoom) {
  using namespace commands;
  char current[64];
  std::snprintf(current, sizeof current, "現在 %.2f%%", outZoom * 100);
  std::vector<ViewMenuItem> items{
      {kDrawProperties, "ドロープロパティ", true, false},
      {0, "", true, false},
      {kZoomCurrent, current, false, false},
  };
  const int percent = static_cast<int>(std::trunc(outZoom * 100));
  for (int id = kZoomFirst; id <= kZoomLast; ++id) {
    const int itemPercent = (id - kZoomFirst + 2) * 10;
    char text[32];
    std::snprintf(text, sizeof text, "%d.00%%", itemPercent);
    items.push_back({id, text, true, itemPercent == percent});
  }
  return items;
}

std::optional<double> ZoomChoiceFactor(int id) {
  if (id < commands::kZoomFirst || id > commands::kZoomLast) return std::nullopt;
  return (id * 10 - 329990) * 0.01;
}

}  // namespace tarvo
