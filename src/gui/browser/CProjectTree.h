#pragma once
// The project tree: one branch per drawing opened as a document, with its 16
// layer groups and their 16 layers each. Items below a drawing can be moved
// by drag and drop (the texts move; the drawings are not changed); while an
// item is dragged the tree scrolls at its edges and opens the item under the
// pointer after a pause.
#include <QTimer>
#include <QTreeWidget>
#include <span>
#include <string>

#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

class CProjectTree final : public QTreeWidget {
  Q_OBJECT

 public:
  CProjectTree(const TextCodec& codec, Prompts& prompts, QWidget* parent);

  // groupNames: 16 entries of 16 bytes; layerNames: 256 entries of 8 bytes (Shift-JIS).
  QTreeWidgetItem* AddDrawing(const std::string& path, std::span<const std::uint8_t> groupNames,
                              std::span<const std::uint8_t> layerNames);
  void RemoveDrawing(QTreeWidgetItem* item);

  // Only the selected item's branch stays open.
  void SetSingleExpand(bool on);
  bool SingleExpand() const { return singleExpand_; }

  // Moves dragged onto target as a drop does (with its messages).
  void DropOnto(QTreeWidgetItem* dragged, QTreeWidgetItem* target);

 protected:
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void HoverTick();
  void EndDrag();
  void KeepOnlyBranchOpen(QTreeWidgetItem* current);

  const TextCodec& codec_;
  Prompts& prompts_;
  bool singleExpand_ = true;
  QTreeWidgetItem* dragged_ = nullptr;
  QTreeWidgetItem* dropTarget_ = nullptr;
  QPoint pointer_;
  QTimer hoverTimer_;
};

}  // namespace tarvo
