#pragma once
// Favourite folders: twenty slots of a path and a title in the settings, the
// menu items that go to them (Shift held removes one), adding the current
// folder, and writing back the organised list. Nothing is cached: every
// command reads the slots afresh.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/FolderTree.h"
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"

namespace tarvo {

inline constexpr int kFavouriteFolderSlots = 20;

struct FavouriteFolder {
  int slot = 0;
  std::string path;   // empty: the slot is free
  std::string title;  // UTF-8
  friend bool operator==(const FavouriteFolder&, const FavouriteFolder&) = default;
};

struct FavouriteMenuItem {
  int commandId = 0;
  std::string text;
  bool checked = false;
};

// What the add dialog returns when it ends with OK.
struct NewFavourite {
  std::string title;
  std::string path;
};

class FavouriteFolders {
 public:
  explicit FavouriteFolders(SettingsStore& store) : store_(store) {}

  FavouriteFolder Slot(int slot) const;
  // The used slots, in slot order.
  std::vector<FavouriteFolder> Used() const;

  // "title (path)" for every used slot; checked when the current folder's
  // path begins with the favourite's (plain text, so below it as well).
  std::vector<FavouriteMenuItem> MenuItems(const std::string& currentFolder) const;

  // With Shift held asks and then frees the slot; otherwise walks the tree to it.
  void GoTo(int slot, bool shiftDown, Prompts& prompts, FolderTree& tree);

  // Adds the current folder under the name the dialog asks for, into the
  // first free slot. ask gets the folder's path and returns nothing on Cancel.
  void Add(const std::string& currentFolder, Prompts& prompts,
           const std::function<std::optional<NewFavourite>(const std::string& path)>& ask);

  // Writes the organised favourites from slot 0 on and frees the slots after them.
  void WriteAll(const std::vector<FavouriteFolder>& favourites);

 private:
  void Write(int slot, const std::string& path, const std::string& title);

  SettingsStore& store_;
};

}  // namespace tarvo
