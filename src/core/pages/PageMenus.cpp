#include "core/pages/PageMenus.h"

#include "core/model/CommandIds.h"

namespace tarvo {

using namespace commands;

const MenuEntry& PageListContextMenu() {
  static const MenuEntry menu{MenuEntry::Kind::Popup,
                              0,
                              "ﾍﾟｰｼﾞﾘｽﾄ",
                              {{MenuEntry::Kind::Command, kCopyPages, {}, {}},
                               {MenuEntry::Kind::Command, kDeleteSelectedPages, {}, {}},
                               {MenuEntry::Kind::Command, kRenamePage, {}, {}}}};
  return menu;
}

std::vector<FavouriteSetItem> FavouriteSetItems(const std::vector<std::string>& names) {
  std::vector<FavouriteSetItem> items;
  for (std::size_t i = 0; i < names.size() && i < static_cast<std::size_t>(kFavouritePageSetCount); ++i) {
    items.push_back({kFavouritePageSetFirst + static_cast<int>(i), names[i]});
  }
  return items;
}

int FavouriteSetOfCommand(int id) {
  return id >= kFavouritePageSetFirst && id < kFavouritePageSetFirst + kFavouritePageSetCount
             ? id - kFavouritePageSetFirst
             : -1;
}

}  // namespace tarvo
