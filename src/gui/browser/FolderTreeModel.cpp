#include "gui/browser/FolderTreeModel.h"

#include <QCursor>
#include <QGuiApplication>

#include "gui/browser/BrowserIcons.h"

namespace tarvo {

FolderTreeModel::FolderTreeModel(FolderTree& tree, QObject* parent) : QAbstractItemModel(parent), tree_(tree) {
  tree_.SetObserver(this);
}

FolderTreeModel::~FolderTreeModel() { tree_.SetObserver(nullptr); }

FolderTreeItem* FolderTreeModel::ItemAt(const QModelIndex& index) {
  return static_cast<FolderTreeItem*>(index.internalPointer());
}

QModelIndex FolderTreeModel::IndexOf(const FolderTreeItem* item) const {
  if (item == nullptr) return {};
  return createIndex(static_cast<int>(item->Row()), 0, const_cast<FolderTreeItem*>(item));
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  if (!parent.isValid()) return row == 0 && tree_.Root() != nullptr ? IndexOf(tree_.Root()) : QModelIndex();
  const auto& children = ItemAt(parent)->Children();
  if (static_cast<std::size_t>(row) >= children.size()) return {};
  return createIndex(row, 0, children[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  return IndexOf(ItemAt(child)->Parent());
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return tree_.Root() != nullptr ? 1 : 0;
  return static_cast<int>(ItemAt(parent)->Children().size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
  if (!parent.isValid()) return tree_.Root() != nullptr;
  const FolderTreeItem* item = ItemAt(parent);
  return !item->Children().empty() || (!item->ExpandedOnce() && item->HasExpandButton());
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  return parent.isValid() && !ItemAt(parent)->ExpandedOnce();
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid()) tree_.ExpandItem(*ItemAt(parent));
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const FolderTreeItem* item = ItemAt(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QString::fromStdString(item->Text());
    case Qt::DecorationRole:
      return FolderItemIcon(item->Kind());
    case Qt::ToolTipRole:
      return QString::fromStdString(item->Kind() == FolderItemKind::Desktop ? item->Text() : item->Path());
    default:
      return {};
  }
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractItemModel::flags(index);
  if (index.isValid() && ItemAt(index)->Kind() == FolderItemKind::Folder) flags |= Qt::ItemIsEditable;
  return flags;
}

bool FolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  return tree_.EndLabelEdit(*ItemAt(index), value.toString().toStdString());
}

void FolderTreeModel::ItemChanged(const FolderTreeItem& item) {
  const QModelIndex index = IndexOf(&item);
  emit dataChanged(index, index);
}

void FolderTreeModel::TreeAboutToBeReset() { beginResetModel(); }
void FolderTreeModel::TreeReset() { endResetModel(); }

void FolderTreeModel::ChildrenAboutToBeInserted(const FolderTreeItem& parent, std::size_t count) {
  beginInsertRows(IndexOf(&parent), 0, static_cast<int>(count) - 1);
}

void FolderTreeModel::ChildrenInserted() { endInsertRows(); }

void FolderTreeModel::ItemAboutToBeRemoved(const FolderTreeItem& item) {
  emit ItemRemovalStarted();
  const int row = static_cast<int>(item.Row());
  beginRemoveRows(IndexOf(item.Parent()), row, row);
}

void FolderTreeModel::ItemRemoved() {
  endRemoveRows();
  emit ItemRemovalFinished();
}

void FolderTreeModel::ExpandButtonChanged(const FolderTreeItem& item) {
  // The view asks hasChildren again only after a layout change.
  const QModelIndex index = IndexOf(&item);
  emit layoutAboutToBeChanged({index.parent()});
  emit layoutChanged({index.parent()});
}

void FolderTreeModel::ItemExpanded(const FolderTreeItem& item) { emit ExpansionRequested(IndexOf(&item)); }

void FolderTreeModel::SelectionChanged(const FolderTreeItem* item) { emit SelectionRequested(IndexOf(item)); }

void FolderTreeModel::BusyChanged(bool busy) {
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace tarvo
