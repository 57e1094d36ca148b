#include "core/browser/FavouriteFolders.h"

#include "core/browser/BrowserPaths.h"
#include "core/browser/BrowserTexts.h"
#include "core/model/CommandIds.h"
#include "core/shell/SettingsLayout.h"

namespace tarvo {
namespace {

std::string PathValue(int slot) { return std::to_string(slot) + "_F"; }
std::string TitleValue(int slot) { return std::to_string(slot) + "_T"; }

std::string ItemText(const FavouriteFolder& favourite) {
  return favourite.title + " (" + DisplayTextOf(favourite.path) + ")";
}

}  // namespace

FavouriteFolder FavouriteFolders::Slot(int slot) const {
  const std::string section = settings::kFavouriteFolderSection;
  return {slot, store_.ReadString(section, PathValue(slot)).value_or(""),
          store_.ReadString(section, TitleValue(slot)).value_or("")};
}

std::vector<FavouriteFolder> FavouriteFolders::Used() const {
  std::vector<FavouriteFolder> used;
  for (int slot = 0; slot < kFavouriteFolderSlots; ++slot) {
    FavouriteFolder favourite = Slot(slot);
    if (!favourite.path.empty()) used.push_back(std::move(favourite));
  }
  return used;
}

std::vector<FavouriteMenuItem> FavouriteFolders::MenuItems(const std::string& currentFolder) const {
  std::vector<FavouriteMenuItem> items;
  for (const FavouriteFolder& favourite : Used()) {
    items.push_back({commands::kFavouriteFolderFirst + favourite.slot, ItemText(favourite),
                     currentFolder.starts_with(favourite.path)});
  }
  return items;
}

void FavouriteFolders::GoTo(int slot, bool shiftDown, Prompts& prompts, FolderTree& tree) {
  if (slot < 0 || slot >= kFavouriteFolderSlots) return;
  const FavouriteFolder favourite = Slot(slot);
  if (shiftDown) {
    const std::string text = favourite.title + " (" + DisplayTextOf(favourite.path) + browsertexts::kAskRemoveFavourite;
    if (prompts.Show(text, PromptButtons::OkCancel, PromptIcon::Warning, browsertexts::kRemoveFavouriteCaption) ==
        PromptAnswer::Ok) {
      Write(slot, "", "");
    }
    return;
  }
  if (!favourite.path.empty()) tree.SelectPath(favourite.path);
}

void FavouriteFolders::Add(const std::string& currentFolder, Prompts& prompts,
                           const std::function<std::optional<NewFavourite>(const std::string& path)>& ask) {
  if (currentFolder.empty()) {
    prompts.Show(browsertexts::kCannotAddFolder, PromptButtons::Ok, PromptIcon::Error);
    return;
  }
  const std::optional<NewFavourite> added = ask(currentFolder);
  if (!added) return;
  for (int slot = 0; slot < kFavouriteFolderSlots; ++slot) {
    if (!Slot(slot).path.empty()) continue;
    Write(slot, added->path, added->title);
    return;
  }
  prompts.Show(browsertexts::kFavouritesFull, PromptButtons::Ok, PromptIcon::Error);
}

void FavouriteFolders::WriteAll(const std::vector<FavouriteFolder>& favourites) {
  for (int slot = 0; slot < kFavouriteFolderSlots; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (index < favourites.size()) {
      Write(slot, favourites[index].path, favourites[index].title);
    } else {
      Write(slot, "", "");
    }
  }
}

void FavouriteFolders::Write(int slot, const std::string& path, const std::string& title) {
  store_.WriteString(settings::kFavouriteFolderSection, PathValue(slot), path);
  store_.WriteString(settings::kFavouriteFolderSection, TitleValue(slot), title);
}

}  // namespace tarvo
