#include "gui/browser/CProjectTree.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include "core/browser/BrowserTexts.h"
#include "core/browser/ProjectTreeDrag.h"
#include "core/browser/ProjectTreeNames.h"
#include "core/model/LayerCounts.h"
#include "gui/browser/BrowserIcons.h"

namespace tarvo {
namespace {

constexpr char kDragFormat[] = "application/x-tarvo-project-item";

QTreeWidgetItem* NewItem(const std::string& text, int image) {
  auto* item = new QTreeWidgetItem({QString::fromStdString(text)});
  item->setIcon(0, ProjectTreeImage(image));
  item->setData(0, Qt::UserRole, -1);
  return item;
}

}  // namespace

CProjectTree::CProjectTree(const TextCodec& codec, Prompts& prompts, QWidget* parent)
    : QTreeWidget(parent), codec_(codec), prompts_(prompts) {
  setObjectName(QStringLiteral("1005"));
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(DragDrop);
  setDropIndicatorShown(false);  // the target row itself is highlighted
  setAutoScroll(false);          // the hover timer scrolls
  connect(&hoverTimer_, &QTimer::timeout, this, &CProjectTree::HoverTick);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (singleExpand_) KeepOnlyBranchOpen(current);
  });
}

QTreeWidgetItem* CProjectTree::AddDrawing(const std::string& path, std::span<const std::uint8_t> groupNames,
                                          std::span<const std::uint8_t> layerNames) {
  QTreeWidgetItem* drawing = NewItem(ProjectDrawingText(path), 0);
  QFont bold = drawing->font(0);
  bold.setBold(true);
  drawing->setFont(0, bold);
  for (int g = 0; g < kGroupCount; ++g) {
    QTreeWidgetItem* group = NewItem(ProjectGroupText(g, groupNames, codec_), 1);
    for (int l = 0; l < kLayersPerGroup; ++l) group->addChild(NewItem(ProjectLayerText(g, l, layerNames, codec_), 2));
    drawing->addChild(group);
  }
  // Sorted among the drawings by their texts.
  int position = 0;
  while (position < topLevelItemCount() && topLevelItem(position)->text(0) <= drawing->text(0)) ++position;
  insertTopLevelItem(position, drawing);
  drawing->setExpanded(true);
  return drawing;
}

void CProjectTree::RemoveDrawing(QTreeWidgetItem* item) {
  if (item == dragged_) EndDrag();
  delete item;
}

void CProjectTree::SetSingleExpand(bool on) {
  singleExpand_ = on;
  if (on) KeepOnlyBranchOpen(currentItem());
}

void CProjectTree::KeepOnlyBranchOpen(QTreeWidgetItem* current) {
  if (current == nullptr) return;
  const auto isAncestorOfCurrent = [current](QTreeWidgetItem* item) {
    for (QTreeWidgetItem* at = current; at != nullptr; at = at->parent()) {
      if (at == item) return true;
    }
    return false;
  };
  for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
    if ((*it)->isExpanded() && !isAncestorOfCurrent(*it)) (*it)->setExpanded(false);
  }
  current->setExpanded(true);
}

void CProjectTree::startDrag(Qt::DropActions) {
  QTreeWidgetItem* item = currentItem();
  if (item == nullptr || item->parent() == nullptr) return;  // a drawing stays where it is
  dragged_ = item;
  auto* drag = new QDrag(this);
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kDragFormat), QByteArray());
  drag->setMimeData(data);
  const QRect rect = visualItemRect(item);
  drag->setPixmap(viewport()->grab(rect));
  drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
  drag->exec(Qt::MoveAction);
  EndDrag();
}

void CProjectTree::dragEnterEvent(QDragEnterEvent* event) {
  if (dragged_ != nullptr && event->mimeData()->hasFormat(QString::fromLatin1(kDragFormat))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void CProjectTree::dragMoveEvent(QDragMoveEvent* event) {
  hoverTimer_.stop();
  pointer_ = event->position().toPoint();
  QTreeWidgetItem* under = itemAt(pointer_);
  if (under != dropTarget_) {
    dropTarget_ = under;
    viewport()->update();
  }
  // Over an item the drop is offered; elsewhere the pointer shows that nothing lands.
  if (under != nullptr) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
  const bool closedParent = under != nullptr && under->childCount() > 0 && !under->isExpanded();
  if (DragHoverWaits(pointer_.y(), viewport()->height(), closedParent)) hoverTimer_.start(kDragHoverDelayMs);
}

void CProjectTree::HoverTick() {
  hoverTimer_.setInterval(kDragScrollIntervalMs);
  const DragScroll scroll = DragScrollAt(pointer_.y(), viewport()->height());
  if (scroll != DragScroll::None) {
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before + (scroll == DragScroll::Up ? -1 : 1));
    if (bar->value() == before) hoverTimer_.stop();  // nothing left to scroll
  }
  QTreeWidgetItem* under = itemAt(pointer_);
  if (under != nullptr && under->childCount() > 0 && !under->isExpanded()) {
    under->setExpanded(true);
    hoverTimer_.stop();
  }
}

void CProjectTree::dragLeaveEvent(QDragLeaveEvent* event) {
  hoverTimer_.stop();
  dropTarget_ = nullptr;
  viewport()->update();
  QTreeWidget::dragLeaveEvent(event);
}

void CProjectTree::dropEvent(QDropEvent* event) {
  hoverTimer_.stop();
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  QTreeWidgetItem* dragged = dragged_;
  dropTarget_ = nullptr;
  viewport()->update();
  event->setDropAction(Qt::IgnoreAction);  // the move is done here, not by the drag
  event->accept();
  if (dragged != nullptr && target != nullptr) DropOnto(dragged, target);
}

void CProjectTree::DropOnto(QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
  std::vector<const void*> chain;
  for (QTreeWidgetItem* at = target; at != nullptr; at = at->parent()) chain.push_back(at);
  switch (JudgeProjectDrop(dragged, dragged->parent(), chain)) {
    case ProjectDrop::OntoParent:
      prompts_.Show(browsertexts::kDropOntoParent, PromptButtons::Ok, PromptIcon::None);
      return;
    case ProjectDrop::OntoChild:
      prompts_.Show(browsertexts::kDropOntoChild, PromptButtons::Ok, PromptIcon::None);
      return;
    case ProjectDrop::Move:
      break;
  }
  QTreeWidgetItem* copy = dragged->clone();
  target->addChild(copy);
  setCurrentItem(copy);
  if (dragged == dragged_) dragged_ = nullptr;
  delete dragged;
}

void CProjectTree::EndDrag() {
  hoverTimer_.stop();
  dragged_ = nullptr;
  dropTarget_ = nullptr;
  viewport()->update();
}

void CProjectTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (dropTarget_ != nullptr && itemFromIndex(index) == dropTarget_) {
    QStyleOptionViewItem highlighted = option;
    highlighted.state |= QStyle::State_Selected;
    QTreeWidget::drawRow(painter, highlighted, index);
    return;
  }
  QTreeWidget::drawRow(painter, option, index);
}

}  // namespace tarvo
