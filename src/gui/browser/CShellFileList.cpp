#include "gui/browser/CShellFileList.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <set>

#include "gui/browser/FileListCommands.h"
#include "gui/browser/FileListModel.h"

namespace tarvo {
namespace {

// The row under the pointer is underlined, as a link that one click opens.
class HoverUnderlineDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->state.testFlag(QStyle::State_MouseOver)) option->font.setUnderline(true);
  }
};

}  // namespace

CShellFileList::CShellFileList(FileList& list, const FolderNamespace& folders, QWidget* parent)
    : QTreeView(parent), list_(list), model_(new FileListModel(list, folders, this)) {
  setObjectName(QStringLiteral("1001"));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);  // rows are measured once, never all of them
  setHeaderHidden(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(ExtendedSelection);
  setSelectionBehavior(SelectRows);
  setEditTriggers(EditKeyPressed);
  setDragEnabled(true);
  setDragDropMode(DragOnly);
  setDefaultDropAction(Qt::CopyAction);
  setMouseTracking(true);
  setItemDelegate(new HoverUnderlineDelegate(this));
  setModel(model_);
  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(0);
  header()->resizeSection(0, 600);
  header()->resizeSection(1, 20);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) list_.OnDoubleClick(static_cast<std::size_t>(index.row()));
  });
}

void CShellFileList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTreeView::selectionChanged(selected, deselected);
  std::set<int> rows;
  for (const QModelIndex& index : selected.indexes()) rows.insert(index.row());
  // A row that became selected loads (in single browse); the last one is what stays shown.
  for (int row : rows) list_.OnRowSelected(static_cast<std::size_t>(row));
}

void CShellFileList::RunItemCommand(int row, ItemCommand command) { RunFileItemCommand(list_, *this, row, command); }

void CShellFileList::StepToDrawing(int step) {
  const QModelIndex current = currentIndex();
  const auto row =
      list_.DrawingRowNear(current.isValid() ? std::optional<std::size_t>(current.row()) : std::nullopt, step);
  if (!row) return;
  const QModelIndex next = model_->index(static_cast<int>(*row), 0);
  selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(next);
}

void CShellFileList::contextMenuEvent(QContextMenuEvent* event) { ShowFileItemMenu(list_, *this, *event); }

void CShellFileList::keyPressEvent(QKeyEvent* event) {
  if (!HandleFileListKey(list_, *this, *event, state() == EditingState)) QTreeView::keyPressEvent(event);
}

}  // namespace tarvo
