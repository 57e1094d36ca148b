#include "gui/browser/CShellFolderTree.h"

#include <QContextMenuEvent>
#include <QHeaderView>

#include "gui/browser/FolderTreeModel.h"
#include "gui/browser/ItemMenu.h"

namespace tarvo {

CShellFolderTree::CShellFolderTree(FolderTree& tree, QWidget* parent)
    : QTreeView(parent), tree_(tree), model_(new FolderTreeModel(tree, this)) {
  setObjectName(QStringLiteral("1000"));
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setEditTriggers(EditKeyPressed);  // F2, or the item menu's rename
  setSelectionMode(SingleSelection);
  setModel(model_);
  connect(model_, &FolderTreeModel::SelectionRequested, this, &CShellFolderTree::ShowSelection);
  connect(model_, &FolderTreeModel::ExpansionRequested, this, [this](const QModelIndex& index) { expand(index); });
  connect(model_, &FolderTreeModel::ItemRemovalStarted, this, [this] { following_ = true; });
  connect(model_, &FolderTreeModel::ItemRemovalFinished, this, [this] { following_ = false; });
}

void CShellFolderTree::ShowSelection(const QModelIndex& index) {
  following_ = true;
  if (index.isValid()) {
    setCurrentIndex(index);
    scrollTo(index);
  } else {
    selectionModel()->clear();
  }
  following_ = false;
}

void CShellFolderTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  if (following_ || !current.isValid()) return;
  FolderTreeItem* item = FolderTreeModel::ItemAt(current);
  if (item != tree_.Current()) tree_.Select(item);
}

void CShellFolderTree::contextMenuEvent(QContextMenuEvent* event) {
  const QModelIndex index = event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
  if (!index.isValid()) return;
  FolderTreeItem* item = FolderTreeModel::ItemAt(index);
  if (item != tree_.Current()) tree_.Select(item);
  const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                : viewport()->mapToGlobal(visualRect(index).center());
  const auto command = ChooseItemCommand(tree_.MenuOf(*item), this, at);
  if (command && tree_.RunItemCommand(*item, *command) == ItemMenuOutcome::StartLabelEdit) edit(index);
}

}  // namespace tarvo
