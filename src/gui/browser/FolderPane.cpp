#include "gui/browser/FolderPane.h"

#include <QVBoxLayout>

#include "core/browser/WorkspaceLayout.h"

namespace tarvo {

FolderPane::FolderPane(QWidget* tree, QWidget* list, QWidget* parent)
    : QWidget(parent), splitter_(new QSplitter(Qt::Vertical, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter_);
  splitter_->setHandleWidth(kWorkspaceSplitGap);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(tree);
  splitter_->addWidget(list);
  tree->setMinimumHeight(5);
  list->setMinimumHeight(5);
  connect(splitter_, &QSplitter::splitterMoved, this, [this] {
    const QList<int> sizes = splitter_->sizes();
    treeHeight_ = sizes.value(0);
    listHeight_ = sizes.value(1);
  });
}

void FolderPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Split(height());
}

void FolderPane::Split(int area) {
  const int tree = FolderTreeHeight(area, treeHeight_, listHeight_);
  const int list = std::max(area - tree - kWorkspaceSplitGap, 0);
  splitter_->setSizes({tree, list});
  treeHeight_ = tree;
  listHeight_ = list;
}

}  // namespace tarvo
