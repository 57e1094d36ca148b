#include "core/shell/MenuLayout.h"

#include <array>
#include <stdexcept>

#include "core/model/CommandIds.h"

namespace tarvo {
namespace {

using namespace commands;
using Kind = MenuEntry::Kind;

MenuEntry Command(int id) { return {Kind::Command, id, {}, {}}; }
MenuEntry Separator() { return {Kind::Separator, 0, {}, {}}; }
MenuEntry Popup(std::string text, std::vector<MenuEntry> children) {
  return {Kind::Popup, 0, std::move(text), std::move(children)};
}

MenuEntry ExtensionFilterPopup() {
  return Popup("拡張子ﾌｨﾙﾀｰ(&F)", {Command(kShowAllFiles), Command(kShowTvoFiles), Command(kShowJwcFiles),
                                   Command(kShowJwkFiles), Command(kShowDxfFiles), Command(kShowBakFiles)});
}

MenuEntry BrowseModePopup() {
  return Popup("ﾌﾞﾗｳｽﾞﾓｰﾄﾞ(&B)",
               {Command(kEditMode), Command(kSingleBrowse), Command(kMultiBrowse1x1), Command(kMultiBrowse2x2),
                Command(kMultiBrowse3x3), Command(kMultiBrowse4x4), Command(kMultiBrowse5x5)});
}

MenuEntry ToolBarPopup() {
  return Popup("ﾂｰﾙﾊﾞｰ",
               {Command(kViewStandardBar), Command(kToggleMultiWindowBar), Command(kViewStatusBar), Separator(),
                Command(kToggleLayerBar), Command(kToggleLayerGroupBar), Separator(), Command(kToggleWorkspaceBar)});
}

MenuEntry FileMenu(MainMenu menu) {
  std::vector<MenuEntry> items{Command(kFileNew), Command(kFileOpen)};
  if (menu == MainMenu::Document) {
    items.insert(items.end(), {Command(kFileClose), Command(kFileSave)});
  }
  items.push_back(Command(kCloseAll));
  items.push_back(Separator());
  if (menu == MainMenu::Document) {
    items.insert(items.end(), {Command(kPrint), Command(kContinuousPrint), Command(kFilePrintPreview)});
  }
  items.push_back(Command(kPrinterSetup));
  items.push_back(Separator());
  items.push_back({Kind::RecentFiles, 0, {}, {}});
  items.push_back(Separator());
  items.push_back(Command(kAppExit));
  return Popup("ﾌｧｲﾙ(&F)", std::move(items));
}

MenuEntry ViewMenu(MainMenu menu) {
  std::vector<MenuEntry> items;
  if (menu == MainMenu::Document) {
    items.insert(items.end(), {Command(kZoomIn), Command(kZoomOut), Command(kZoomWholePaper), Separator()});
  }
  const MenuEntry bars = ToolBarPopup();
  items.insert(items.end(), bars.children.begin(), bars.children.end());
  items.insert(items.end(), {Separator(), ExtensionFilterPopup(), Command(kRefresh), Separator(), Command(kDetailsView),
                             Command(kThumbnailView), Separator(), Command(kFullScreen)});
  return Popup("表示(&V)", std::move(items));
}

std::vector<MenuEntry> BuildMainMenu(MainMenu menu) {
  std::vector<MenuEntry> bar{FileMenu(menu)};
  if (menu == MainMenu::Document) {
    MenuEntry sets{MenuEntry::Kind::PropertySets, 0, "ドロープロパティの選択(&L)", {}};
    bar.push_back(Popup(
        "編集(&E)", {Command(kEditCopy), Command(kEditPaste), Separator(), Command(kDrawProperties), std::move(sets)}));
  }
  bar.push_back(ViewMenu(menu));
  bar.push_back(Popup("お気に入り(&A)", {Command(kAddFavouriteFolder), Command(kOrganiseFavouriteFolders), Separator(),
                                         Command(kOrganiseFavouritePages)}));
  bar.push_back(Popup("ｳｨﾝﾄﾞｳ(&W)", {BrowseModePopup(),
                                     Command(kPreviousDocument),
                                     Command(kNextDocument),
                                     Separator(),
                                     Command(kWindowCascade),
                                     Command(kWindowTile),
                                     Command(kNextWindow),
                                     {Kind::WindowList, 0, {}, {}}}));
  bar.push_back(Popup("ﾍﾙﾌﾟ(&H)", {Command(kManual), Separator(), Command(kHomePage), Command(kUninstall), Separator(),
                                   Command(kAppAbout)}));
  return bar;
}

std::array<MenuEntry, 5> BuildContextPopups() {
  return {
      Popup("ﾌｫﾙﾀﾞｺﾝﾃｷｽﾄ", {Command(kRefresh), ExtensionFilterPopup(), Command(kDetailsView), Command(kThumbnailView),
                            Command(kAddFavouriteFolder), Command(kOrganiseFavouriteFolders)}),
      Popup("ﾌﾟﾛｼﾞｪｸﾄｺﾝﾃｷｽﾄ", {Command(kSingleExpand)}),
      Popup("ﾍﾟｰｼﾞｺﾝﾃｷｽﾄ", {Command(kPageWizard), Command(kDeleteAllPages), Command(kAddFavouritePages),
                            Command(kOrganiseFavouritePages)}),
      BrowseModePopup(), ToolBarPopup()};
}

void CollectIds(const MenuEntry& entry, std::vector<int>& ids) {
  if (entry.kind == Kind::Command) ids.push_back(entry.id);
  for (const MenuEntry& child : entry.children) CollectIds(child, ids);
}

}  // namespace

const std::vector<MenuEntry>& MainMenuLayout(MainMenu menu) {
  static const std::vector<MenuEntry> frame = BuildMainMenu(MainMenu::Frame);
  static const std::vector<MenuEntry> document = BuildMainMenu(MainMenu::Document);
  return menu == MainMenu::Frame ? frame : document;
}

const MenuEntry& ContextMenuPopup(int index) {
  static const std::array<MenuEntry, 5> popups = BuildContextPopups();
  if (index < 0 || index >= static_cast<int>(popups.size())) throw std::out_of_range("context menu popup");
  return popups[static_cast<std::size_t>(index)];
}

std::vector<int> CommandIdsOf(const MenuEntry& entry) {
  std::vector<int> ids;
  CollectIds(entry, ids);
  return ids;
}

std::string NumberedMenuText(std::size_t index, const std::string& text) {
  const std::string number = std::to_string(index + 1);
  // The mnemonic goes on the last digit for 1-10, as the number keys reach them.
  std::string label = index < 9 ? "&" + number : index == 9 ? "1&0" : number;
  std::string escaped;
  for (char c : text) {
    if (c == '&') escaped += '&';
    escaped += c;
  }
  return label + " " + escaped;
}

}  // namespace tarvo
