#include "core/browser/FolderTree.h"

#include <algorithm>

#include "core/browser/BrowsableVolumes.h"
#include "core/browser/BrowserPaths.h"
#include "core/browser/BrowserTexts.h"

namespace tarvo {

using namespace browsertexts;

std::size_t FolderTreeItem::Row() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  const auto found =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& sibling) { return sibling.get() == this; });
  return static_cast<std::size_t>(found - siblings.begin());
}

// Shows the wait cursor from the outermost long step to its end.
class FolderTree::BusyScope {
 public:
  explicit BusyScope(FolderTree& tree) : tree_(tree) {
    if (tree_.busyDepth_++ == 0 && tree_.observer_ != nullptr) tree_.observer_->BusyChanged(true);
  }
  ~BusyScope() {
    if (--tree_.busyDepth_ == 0 && tree_.observer_ != nullptr) tree_.observer_->BusyChanged(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  FolderTree& tree_;
};

FolderTree::FolderTree(FolderNamespace& folders, FileList& list, Prompts& prompts)
    : folders_(folders), list_(list), prompts_(prompts) {}

std::unique_ptr<FolderTreeItem> FolderTree::NewItem(FolderItemKind kind, std::string path, std::string text,
                                                    FolderTreeItem* parent) const {
  auto item = std::make_unique<FolderTreeItem>();
  item->kind_ = kind;
  item->path_ = std::move(path);
  item->text_ = std::move(text);
  item->parent_ = parent;
  return item;
}

std::vector<std::unique_ptr<FolderTreeItem>> FolderTree::ReadFolders(const std::string& folder,
                                                                     FolderTreeItem* parent) const {
  std::vector<FolderEntry> entries;
  folders_.List(folder, EntryKinds::Folders, entries);
  std::vector<std::string> texts;
  texts.reserve(entries.size());
  for (const FolderEntry& entry : entries) texts.push_back(DisplayTextOf(entry.name));
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  std::vector<std::unique_ptr<FolderTreeItem>> items;
  items.reserve(entries.size());
  for (std::size_t i : folders_.NameOrder(views)) {
    items.push_back(NewItem(FolderItemKind::Folder, JoinPath(folder, entries[i].name), std::move(texts[i]), parent));
  }
  return items;
}

void FolderTree::InsertChildren(FolderTreeItem& parent, std::vector<std::unique_ptr<FolderTreeItem>> children) {
  parent.expandedOnce_ = true;
  if (children.empty()) {
    // A folder without sub-folders loses its expand button.
    if (parent.hasExpandButton_) {
      parent.hasExpandButton_ = false;
      if (observer_ != nullptr) observer_->ExpandButtonChanged(parent);
    }
    return;
  }
  if (observer_ != nullptr) observer_->ChildrenAboutToBeInserted(parent, children.size());
  for (auto& child : children) parent.children_.push_back(std::move(child));
  if (observer_ != nullptr) observer_->ChildrenInserted();
}

bool FolderTree::ShowsDesktopFolders() const {
  // A desktop that is the home folder itself would list home's folders twice.
  const std::string desktop = NormaliseFolderPath(folders_.DesktopPath());
  return !desktop.empty() && desktop != NormaliseFolderPath(folders_.HomePath());
}

void FolderTree::RebuildTree() {
  BusyScope busy(*this);
  list_.Clear();
  rebuilding_ = true;
  if (observer_ != nullptr) observer_->TreeAboutToBeReset();
  current_ = nullptr;
  const std::string desktop = NormaliseFolderPath(folders_.DesktopPath());
  root_ = NewItem(FolderItemKind::Desktop, desktop, kDesktop, nullptr);
  if (observer_ != nullptr) observer_->TreeReset();
  rebuilding_ = false;

  std::vector<std::unique_ptr<FolderTreeItem>> children;
  const std::string home = NormaliseFolderPath(folders_.HomePath());
  children.push_back(NewItem(FolderItemKind::Home, home, DisplayTextOf(FileNameOf(home)), root_.get()));
  children.push_back(NewItem(FolderItemKind::Computer, "/", kComputer, root_.get()));
  for (const MountedVolume& volume : BrowsableVolumes(folders_.MountedVolumes())) {
    children.push_back(NewItem(FolderItemKind::Volume, volume.mountPoint, VolumeText(volume), root_.get()));
  }
  if (ShowsDesktopFolders()) {
    for (auto& folder : ReadFolders(desktop, root_.get())) children.push_back(std::move(folder));
  }
  InsertChildren(*root_, std::move(children));
  if (observer_ != nullptr) observer_->ItemExpanded(*root_);
  Select(root_.get());
}

void FolderTree::ExpandItem(FolderTreeItem& item) {
  if (item.expandedOnce_) return;
  BusyScope busy(*this);
  InsertChildren(item, ReadFolders(item.path_, &item));
}

void FolderTree::Open(FolderTreeItem& item) {
  ExpandItem(item);
  if (observer_ != nullptr) observer_->ItemExpanded(item);
}

void FolderTree::Select(FolderTreeItem* item) {
  if (rebuilding_) return;
  current_ = item;
  if (observer_ != nullptr) observer_->SelectionChanged(item);
  if (item == nullptr) return;
  BusyScope busy(*this);
  list_.FillFromFolder(item->path_);
}

FolderTreeItem* FolderTree::BranchFor(const std::string& target) const {
  // Below the home folder through the home item, below a mount point through
  // its volume (the deepest one holding the target), otherwise through the computer.
  FolderTreeItem* branch = nullptr;
  std::size_t longest = 0;
  for (const auto& child : root_->children_) {
    if (child->kind_ == FolderItemKind::Computer && branch == nullptr) branch = child.get();
    if (child->kind_ != FolderItemKind::Home && child->kind_ != FolderItemKind::Volume) continue;
    if (!IsSameOrBelow(target, child->path_) || child->path_.size() <= longest) continue;
    branch = child.get();
    longest = child->path_.size();
  }
  return branch;
}

bool FolderTree::SelectPath(std::string_view path) {
  if (root_ == nullptr || IsNetworkAddress(path)) return false;
  const std::string target = NormaliseFolderPath(path);
  if (target.empty() || target.front() != '/') return false;
  BusyScope busy(*this);
  if (target == root_->path_) {
    Select(root_.get());
    return true;
  }

  // The level searched, and the deepest item found on the way.
  FolderTreeItem* level = root_.get();
  FolderTreeItem* reached = nullptr;
  if (!(ShowsDesktopFolders() && IsSameOrBelow(target, root_->path_))) {
    reached = BranchFor(target);
    if (reached == nullptr) return false;
    if (reached->path_ == target) {
      Select(reached);
      return true;
    }
    level = reached;
  }
  for (;;) {
    if (level != root_.get()) Open(*level);
    FolderTreeItem* next = nullptr;
    for (const auto& child : level->children_) {
      if (child->kind_ == FolderItemKind::Folder && IsSameOrBelow(target, child->path_)) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) {
      if (reached != nullptr) Select(reached);
      return false;
    }
    if (next->path_ == target) {
      Select(next);
      return true;
    }
    reached = level = next;
  }
}

std::string FolderTree::GetCurrentFolderPath() const {
  if (current_ == nullptr || current_->kind_ == FolderItemKind::Desktop || current_->kind_ == FolderItemKind::Computer)
    return {};
  return current_->path_;
}

void FolderTree::ReselectCurrent() {
  FolderTreeItem* item = current_;
  Select(nullptr);
  Select(item);
}

void FolderTree::Refresh() {
  const std::string path = GetCurrentFolderPath();
  RebuildTree();
  if (!path.empty()) SelectPath(path);
}

std::vector<ItemMenuEntry> FolderTree::MenuOf(const FolderTreeItem& item) const {
  if (item.kind_ == FolderItemKind::Desktop) return {};
  return FolderItemMenu(item.kind_ == FolderItemKind::Folder);
}

ItemMenuOutcome FolderTree::RunItemCommand(FolderTreeItem& item, ItemCommand command) {
  switch (command) {
    case ItemCommand::Open:
      if (!folders_.ShowFolder(item.path_)) {
        prompts_.Show(QuotedMessage(item.text_, kCannotOpen), PromptButtons::Ok, PromptIcon::Warning);
      }
      return ItemMenuOutcome::None;
    case ItemCommand::Rename:
      return item.kind_ == FolderItemKind::Folder ? ItemMenuOutcome::StartLabelEdit : ItemMenuOutcome::None;
    case ItemCommand::MoveToTrash: {
      if (item.kind_ != FolderItemKind::Folder) return ItemMenuOutcome::None;
      const std::string question = QuotedMessage(item.text_, kAskMoveToTrash);
      if (prompts_.Show(question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
        return ItemMenuOutcome::None;
      }
      if (!folders_.MoveToTrash(item.path_)) {
        prompts_.Show(QuotedMessage(item.text_, kCannotMoveToTrash), PromptButtons::Ok, PromptIcon::Error);
        return ItemMenuOutcome::None;
      }
      RemoveItem(item);
      return ItemMenuOutcome::ItemRemoved;
    }
    case ItemCommand::CopyPath:
      folders_.CopyPathToClipboard(item.path_);
      return ItemMenuOutcome::None;
    case ItemCommand::ShowFolder:
      folders_.ShowFolder(std::string(FolderOf(item.path_)));
      return ItemMenuOutcome::None;
  }
  return ItemMenuOutcome::None;
}

bool FolderTree::EndLabelEdit(FolderTreeItem& item, const std::string& text) {
  if (item.kind_ != FolderItemKind::Folder || text == item.text_) return false;
  if (!RenameItem(folders_, prompts_, item.path_, item.text_, text)) return false;
  MoveUnder(item, JoinPath(FolderOf(item.path_), text));
  item.text_ = DisplayTextOf(text);
  if (observer_ != nullptr) observer_->ItemChanged(item);
  // The list shows the renamed folder, or one below it, under its new path.
  for (const FolderTreeItem* at = current_; at != nullptr; at = at->parent_) {
    if (at == &item) {
      ReselectCurrent();
      break;
    }
  }
  return true;
}

void FolderTree::MoveUnder(FolderTreeItem& item, const std::string& path) {
  item.path_ = path;
  for (auto& child : item.children_) MoveUnder(*child, JoinPath(path, FileNameOf(child->path_)));
}

void FolderTree::RemoveItem(FolderTreeItem& item) {
  FolderTreeItem* parent = item.parent_;
  // The selection moves to the parent when it was the item or below it.
  bool selectionGoes = false;
  for (const FolderTreeItem* at = current_; at != nullptr; at = at->parent_) selectionGoes |= at == &item;
  if (selectionGoes) current_ = parent;
  if (observer_ != nullptr) observer_->ItemAboutToBeRemoved(item);
  auto& siblings = parent->children_;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(item.Row()));
  if (observer_ != nullptr) observer_->ItemRemoved();
  if (selectionGoes) Select(parent);
}

}  // namespace tarvo
