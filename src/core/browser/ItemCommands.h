#pragma once
// The menu of one file or folder, as a Linux file manager offers it, the
// rule a new name must pass, and renaming with its messages.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/FolderNamespace.h"
#include "core/platform/Prompts.h"

namespace tarvo {

enum class ItemCommand { Open, Rename, MoveToTrash, CopyPath, ShowFolder };

struct ItemMenuEntry {
  ItemCommand command;
  const char* text;
};

// The file list's menu: open, rename, move to the trash, copy the path, show the folder.
const std::vector<ItemMenuEntry>& FileItemMenu();
// A folder of the tree: the same; the fixed items (home, the computer,
// volumes) are neither renamed nor moved to the trash.
std::vector<ItemMenuEntry> FolderItemMenu(bool isOrdinaryFolder);

// What the view does after a command.
enum class ItemMenuOutcome { None, StartLabelEdit, ItemRemoved };

// Why a new name is refused, as the message to show; nothing when it may be used.
std::optional<std::string> RefusedNameMessage(std::string_view name);

// Renames the file or folder at path (shown as shownText) to name within its
// folder, as a label edit ends: a refused name, a name already taken or a
// failing rename is told. True when it now has that name.
bool RenameItem(FolderNamespace& folders, Prompts& prompts, const std::string& path, const std::string& shownText,
                const std::string& name);

// "「" name + the rest of a message.
std::string QuotedMessage(std::string_view name, const char* rest);

}  // namespace tarvo
