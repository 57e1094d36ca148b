#include "core/browser/ItemCommands.h"

#include "core/browser/BrowserPaths.h"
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

std::vector<ItemMenuEntry> FolderItemMenu(bool isOrdinaryFolder) {
  std::vector<ItemMenuEntry> entries;
  for (const ItemMenuEntry& entry : FileItemMenu()) {
    const bool changesTheFolder = entry.command == ItemCommand::Rename || entry.command == ItemCommand::MoveToTrash;
    if (changesTheFolder && !isOrdinaryFolder) continue;
    entries.push_back(entry);
  }
  return entries;
}

bool RenameItem(FolderNamespace& folders, Prompts& prompts, const std::string& path, const std::string& shownText,
                const std::string& name) {
  const auto show = [&prompts](const std::string& text, PromptIcon icon) {
    prompts.Show(text, PromptButtons::Ok, icon);
  };
  if (const auto refused = RefusedNameMessage(name)) {
    show(*refused, PromptIcon::Warning);
    return false;
  }
  switch (folders.Rename(path, JoinPath(FolderOf(path), name))) {
    case RenameOutcome::Renamed:
      return true;
    case RenameOutcome::TargetExists:
      show(QuotedMessage(name, kNameExists), PromptIcon::Warning);
      return false;
    case RenameOutcome::Failed:
      show(QuotedMessage(shownText, kCannotRename), PromptIcon::Error);
      return false;
  }
  return false;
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
