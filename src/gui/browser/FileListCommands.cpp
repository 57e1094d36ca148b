#include "gui/browser/FileListCommands.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "gui/browser/ItemMenu.h"

namespace tarvo {

bool HandleFileListKey(FileList& list, QAbstractItemView& view, QKeyEvent& event, bool editing) {
  const QModelIndex current = view.currentIndex();
  if (!current.isValid() || editing) return false;
  if (event.key() == Qt::Key_Delete) {
    RunFileItemCommand(list, view, current.row(), ItemCommand::MoveToTrash);
    return true;
  }
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
    list.OnDoubleClick(static_cast<std::size_t>(current.row()));
    return true;
  }
  return false;
}

void ShowFileItemMenu(FileList& list, QAbstractItemView& view, QContextMenuEvent& event) {
  const bool byMouse = event.reason() == QContextMenuEvent::Mouse;
  const QModelIndex index = byMouse ? view.indexAt(event.pos()) : view.currentIndex();
  if (!index.isValid()) return;
  QItemSelectionModel* selection = view.selectionModel();
  if (!selection->isRowSelected(index.row(), {})) {
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  const QPoint at = byMouse ? event.globalPos() : view.viewport()->mapToGlobal(view.visualRect(index).center());
  if (const auto command = ChooseItemCommand(FileItemMenu(), &view, at)) {
    RunFileItemCommand(list, view, index.row(), *command);
  }
}

void RunFileItemCommand(FileList& list, QAbstractItemView& view, int row, ItemCommand command) {
  if (row < 0 || static_cast<std::size_t>(row) >= list.Rows().size()) return;
  if (list.RunItemCommand(static_cast<std::size_t>(row), command) == ItemMenuOutcome::StartLabelEdit) {
    const QModelIndex index = view.model()->index(row, 0);
    view.setCurrentIndex(index);
    view.edit(index);
  }
}

}  // namespace tarvo
