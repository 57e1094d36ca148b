#pragma once
// The menu of one file or folder, as a Linux file manager offers it, and the
// rule a new name must pass.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

enum class ItemCommand { Open, Rename, MoveToTrash, CopyPath, ShowFolder };

struct ItemMenuEntry {
  ItemCommand command;
  const char* text;
};

// The file list's menu: open, rename, move to the trash, copy the path, show the folder.
const std::vector<ItemMenuEntry>& FileItemMenu();
// A folder of the tree: the same without rename (a folder is never renamed
// from the tree); the fixed items (home, the computer, volumes) are not moved
// to the trash either.
std::vector<ItemMenuEntry> FolderItemMenu(bool canMoveToTrash);

// What the view does after a command.
enum class ItemMenuOutcome { None, StartLabelEdit, ItemRemoved };

// Why a new name is refused, as the message to show; nothing when it may be used.
std::optional<std::string> RefusedNameMessage(std::string_view name);

// "「" name + the rest of a message.
std::string QuotedMessage(std::string_view name, const char* rest);

}  // namespace tarvo
