#include "gui/pages/PageListBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/pages/PageDialogTexts.h"

namespace tarvo {

PageListBox::PageListBox(const TextCodec& codec, QWidget* parent) : QListWidget(parent), codec_(codec) {
  setObjectName(QString::number(pagedialogs::kPageList));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFrameShape(QFrame::StyledPanel);
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (currentRow() >= 0) emit PageChosen(currentRow());
  });
}

void PageListBox::Refill(const PageList* pages) {
  // A refill is no choice of the user's.
  const QSignalBlocker quiet(this);
  clear();
  if (pages == nullptr) return;
  for (const Page& page : pages->Pages()) addItem(QString::fromStdString(codec_.ToUtf8(page.name)));
}

std::vector<int> PageListBox::SelectedIndices() const {
  std::vector<int> indices;
  for (const QModelIndex& index : selectionModel()->selectedRows()) indices.push_back(index.row());
  std::sort(indices.begin(), indices.end());
  return indices;
}

void PageListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return QListWidget::mousePressEvent(event);
  // With several entries selected the selection stays for the menu's
  // commands; otherwise the entry under the pointer is chosen first, as a
  // left click would.
  if (selectedItems().size() <= 1) {
    if (QListWidgetItem* item = itemAt(event->position().toPoint())) setCurrentItem(item);
  }
  event->accept();
  emit ContextMenuWanted(event->globalPosition().toPoint());
}

void PageListBox::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse's menu came with its press; the keyboard's opens at the current entry.
  event->accept();
  if (event->reason() != QContextMenuEvent::Keyboard) return;
  const QRect entry = visualItemRect(currentItem());
  emit ContextMenuWanted(viewport()->mapToGlobal(entry.isValid() ? entry.bottomLeft() : QPoint(5, 5)));
}

}  // namespace tarvo
