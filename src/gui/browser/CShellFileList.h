#pragma once
// The file list's view: one row per file with its icon, full-row selection
// that loads the file, a double click (or Enter) that opens it with its
// program, F2 to rename, Delete to move it to the trash, the item menu on the
// right button and drags of the selected files.
#include <QTreeView>

#include "core/browser/FileList.h"

namespace tarvo {

class FileListModel;

class CShellFileList final : public QTreeView {
  Q_OBJECT

 public:
  CShellFileList(FileList& list, const FolderNamespace& folders, QWidget* parent);

  FileList& List() { return list_; }
  FileListModel& Model() { return *model_; }
  // Runs a menu command on a row as the item menu would.
  void RunItemCommand(int row, ItemCommand command);
  // Selects the next (+1) or previous (-1) drawing after the current row,
  // which single browse then shows; nothing at either end.
  void StepToDrawing(int step);

 protected:
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  FileList& list_;
  FileListModel* model_;
};

}  // namespace tarvo
