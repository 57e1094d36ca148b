#pragma once
// The folder tab's pane: the folder tree above the file list, split by a
// three-pixel gap the user drags; resizing keeps the proportion between them.
#include <QSplitter>
#include <QWidget>

namespace tarvo {

class FolderPane final : public QWidget {
  Q_OBJECT

 public:
  FolderPane(QWidget* tree, QWidget* list, QWidget* parent);

  QSplitter& Splitter() { return *splitter_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Split(int area);

  QSplitter* splitter_;
  // The heights the user left the two at, which the proportion follows.
  int treeHeight_ = 0, listHeight_ = 0;
};

}  // namespace tarvo
