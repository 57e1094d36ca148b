#pragma once
// The folder tree: the desktop at the root, below it the home folder, the
// computer (the file system from "/"), the mounted volumes and the folders on
// the desktop; folders only, sorted by name, each level read the first time
// it is expanded. Selecting a folder fills the file list; a path can be
// walked to; a refresh builds the tree anew and returns to the folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/browser/FileList.h"
#include "core/browser/ItemCommands.h"
#include "core/platform/FolderNamespace.h"
#include "core/platform/Prompts.h"

namespace tarvo {

enum class FolderItemKind { Desktop, Home, Computer, Volume, Folder };

class FolderTreeItem {
 public:
  FolderItemKind Kind() const { return kind_; }
  // The file-system folder the item stands for (the desktop's folder for the desktop).
  const std::string& Path() const { return path_; }
  const std::string& Text() const { return text_; }  // UTF-8
  FolderTreeItem* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<FolderTreeItem>>& Children() const { return children_; }
  std::size_t Row() const;
  // Whether the item shows an expand button: every folder does until its
  // first expansion finds no sub-folder.
  bool HasExpandButton() const { return hasExpandButton_; }
  bool ExpandedOnce() const { return expandedOnce_; }

 private:
  friend class FolderTree;
  FolderItemKind kind_ = FolderItemKind::Folder;
  std::string path_;
  std::string text_;
  FolderTreeItem* parent_ = nullptr;
  std::vector<std::unique_ptr<FolderTreeItem>> children_;
  bool hasExpandButton_ = true;
  bool expandedOnce_ = false;
};

// Told before and after the tree changes, so that a view can follow, and
// when the tree selects or opens an item itself.
class FolderTreeObserver {
 public:
  virtual ~FolderTreeObserver() = default;
  virtual void TreeAboutToBeReset() = 0;
  virtual void TreeReset() = 0;
  virtual void ChildrenAboutToBeInserted(const FolderTreeItem& parent, std::size_t count) = 0;
  virtual void ChildrenInserted() = 0;
  virtual void ItemAboutToBeRemoved(const FolderTreeItem& item) = 0;
  virtual void ItemRemoved() = 0;
  virtual void ExpandButtonChanged(const FolderTreeItem& item) = 0;
  // The item's text changed (a rename).
  virtual void ItemChanged(const FolderTreeItem& item) = 0;
  // The tree opened the item (while walking to a path): show it open.
  virtual void ItemExpanded(const FolderTreeItem& item) = 0;
  virtual void SelectionChanged(const FolderTreeItem* item) = 0;
  // Long steps show the wait cursor.
  virtual void BusyChanged(bool busy) = 0;
};

class FolderTree {
 public:
  FolderTree(FolderNamespace& folders, FileList& list, Prompts& prompts);

  void SetObserver(FolderTreeObserver* observer) { observer_ = observer; }

  // Empties the file list, removes every item and builds the desktop level
  // again; the desktop is selected.
  void RebuildTree();
  // Reads the item's sub-folders the first time it is expanded.
  void ExpandItem(FolderTreeItem& item);
  // Makes item (or nothing) the selected one; a folder fills the file list.
  void Select(FolderTreeItem* item);
  // Walks to a folder and selects it. False when the path cannot be reached;
  // the nearest folder above it that exists is selected then.
  bool SelectPath(std::string_view path);
  // The selected folder's path; empty when the desktop item or the computer
  // (the whole file system, no folder of its own) is selected.
  std::string GetCurrentFolderPath() const;
  // Selects nothing, then the current item again: the file list is filled anew.
  void ReselectCurrent();
  // Builds the tree anew and returns to the folder that was selected.
  void Refresh();

  // The item menu of a folder, and its commands.
  std::vector<ItemMenuEntry> MenuOf(const FolderTreeItem& item) const;
  ItemMenuOutcome RunItemCommand(FolderTreeItem& item, ItemCommand command);
  // The label edit of a folder ended with text (UTF-8): the folder is
  // renamed, and the tree and the list follow. True when it has the name now.
  bool EndLabelEdit(FolderTreeItem& item, const std::string& text);

  const FolderTreeItem* Root() const { return root_.get(); }
  FolderTreeItem* Current() const { return current_; }

 private:
  class BusyScope;
  std::unique_ptr<FolderTreeItem> NewItem(FolderItemKind kind, std::string path, std::string text,
                                          FolderTreeItem* parent) const;
  // The sorted folder children of folder, ready to be inserted under parent.
  std::vector<std::unique_ptr<FolderTreeItem>> ReadFolders(const std::string& folder, FolderTreeItem* parent) const;
  void InsertChildren(FolderTreeItem& parent, std::vector<std::unique_ptr<FolderTreeItem>> children);
  FolderTreeItem* BranchFor(const std::string& target) const;
  void Open(FolderTreeItem& item);
  void RemoveItem(FolderTreeItem& item);
  // The item and every item below it now stand under path.
  static void MoveUnder(FolderTreeItem& item, const std::string& path);
  bool ShowsDesktopFolders() const;

  FolderNamespace& folders_;
  FileList& list_;
  Prompts& prompts_;
  FolderTreeObserver* observer_ = nullptr;
  std::unique_ptr<FolderTreeItem> root_;
  FolderTreeItem* current_ = nullptr;
  bool rebuilding_ = false;
  int busyDepth_ = 0;
};

}  // namespace tarvo
