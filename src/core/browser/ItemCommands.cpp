#include "core/browser/ItemCommands.h"

#include "core/browser/BrowserTexts.h"

namespace tarvo {

using namespace browsertexts;

const std::vector<ItemMenuEntry>& FileItemMenu() {
  static const std::vector<ItemMenuEntry> entries{{ItemCommand::Open, kOpen},
                                                  {ItemCommand::Rename, kRename},
                                                  {ItemCommand::MoveToTrash, kMoveToTrash},
                                                  {ItemCommand::CopyPath, kCopyPath},
                                                  {ItemCommand::ShowFolder, kShowFolder}};
  return entries;
}

std::vector<ItemMenuEntry> FolderItemMenu(bool canMoveToTrash) {
  std::vector<ItemMenuEntry> entries;
  for (const ItemMenuEntry& entry : FileItemMenu()) {
    if (entry.command == ItemCommand::Rename) continue;
    if (entry.command == ItemCommand::MoveToTrash && !canMoveToTrash) continue;
    entries.push_back(entry);
  }
  return entries;
}

std::optional<std::string> RefusedNameMessage(std::string_view name) {
  if (name.empty()) return std::string(kEmptyName);
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return std::string(kNameWithSlash);
  }
  if (name == "." || name == "..") return std::string(kDotName);
  return std::nullopt;
}

std::string QuotedMessage(std::string_view name, const char* rest) {
  std::string text(kQuoteOpen);
  text.append(name);
  text.append(rest);
  return text;
}

}  // namespace tarvo
