#pragma once
// The folder tree's items as a Qt model: the core's tree is the data, the
// model follows its changes and reads a level when the view expands an item.
#include <QAbstractItemModel>

#include "core/browser/FolderTree.h"

namespace tarvo {

class FolderTreeModel final : public QAbstractItemModel, private FolderTreeObserver {
  Q_OBJECT

 public:
  FolderTreeModel(FolderTree& tree, QObject* parent);
  ~FolderTreeModel() override;

  QModelIndex IndexOf(const FolderTreeItem* item) const;
  static FolderTreeItem* ItemAt(const QModelIndex& index);

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  bool hasChildren(const QModelIndex& parent) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role) const override;
  // Folders are renamed in place; the fixed items are not.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 signals:
  // The tree selected or opened an item itself; the view shows it.
  void SelectionRequested(const QModelIndex& index);
  void ExpansionRequested(const QModelIndex& index);
  // An item leaves the tree: the view keeps its selection where the tree puts it.
  void ItemRemovalStarted();
  void ItemRemovalFinished();

 private:
  void TreeAboutToBeReset() override;
  void TreeReset() override;
  void ChildrenAboutToBeInserted(const FolderTreeItem& parent, std::size_t count) override;
  void ChildrenInserted() override;
  void ItemAboutToBeRemoved(const FolderTreeItem& item) override;
  void ItemRemoved() override;
  void ExpandButtonChanged(const FolderTreeItem& item) override;
  void ItemChanged(const FolderTreeItem& item) override;
  void ItemExpanded(const FolderTreeItem& item) override;
  void SelectionChanged(const FolderTreeItem* item) override;
  void BusyChanged(bool busy) override;

  FolderTree& tree_;
};

}  // namespace tarvo
