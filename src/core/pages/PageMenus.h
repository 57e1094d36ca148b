#pragma once
// The menus of pages: the page list's context menu (resource 155), and the
// favourite page sets as the Page tab's context menu lists them.
#include <string>
#include <vector>

#include "core/shell/MenuLayout.h"

namespace tarvo {

const MenuEntry& PageListContextMenu();

struct FavouriteSetItem {
  int id = 0;        // kFavouritePageSetFirst + the set's number
  std::string text;  // the set's name, UTF-8
};

// Items for the first 20 of names (UTF-8, in the folder's order); none is checked.
std::vector<FavouriteSetItem> FavouriteSetItems(const std::vector<std::string>& names);

// The index of the set a favourite command loads, or -1 for another command.
int FavouriteSetOfCommand(int id);

}  // namespace tarvo
