#pragma once
// The folder tree's view: folders from the desktop down, a level read when it
// is first opened; selecting a folder fills the file list; the right button
// selects the folder under it and offers its menu; F2 or the menu renames a
// folder in place.
#include <QTreeView>

#include "core/browser/FolderTree.h"

namespace tarvo {

class FolderTreeModel;

class CShellFolderTree final : public QTreeView {
  Q_OBJECT

 public:
  CShellFolderTree(FolderTree& tree, QWidget* parent);

  FolderTree& Tree() { return tree_; }
  FolderTreeModel& Model() { return *model_; }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void ShowSelection(const QModelIndex& index);

  FolderTree& tree_;
  FolderTreeModel* model_;
  // While the tree itself moves the selection, the view only follows.
  bool following_ = false;
};

}  // namespace tarvo
