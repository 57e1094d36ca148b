#pragma once
// The menus of a drawing view: the browse context menu (resource 172) and
// the zoom popup shown while running embedded.
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

struct ViewMenuItem {
  int id = 0;  // 0 is a separator
  std::string text;
  bool enabled = true;
  bool checked = false;
};

// The first submenu of menu 172: the hand-off commands of a browse window.
std::vector<ViewMenuItem> BrowseContextMenu();

// "ドロープロパティ", a separator, the current factor, then 20 % to 170 %
// with the one equal to the truncated factor x 100 checked.
std::vector<ViewMenuItem> ZoomPopupMenu(double outZoom);

// The output magnification chosen with a zoom popup item; nothing for an item
// that sets none.
std::optional<double> ZoomChoiceFactor(int id);

}  // namespace tarvo
