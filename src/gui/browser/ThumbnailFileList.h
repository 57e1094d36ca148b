#pragma once
// The file list's second view: a thumbnail of each file with its name under
// it, over the same model and the same selection as the rows, so that
// selecting, the keys, the item menu, renaming, the trash and drags behave as
// they do there. Ctrl and the wheel make the pictures larger or smaller.
#include <QListView>
#include <QTimer>

#include "core/browser/FileList.h"

namespace tarvo {

class ThumbnailPictures;

class ThumbnailFileList final : public QListView {
  Q_OBJECT

 public:
  // Shows model with the details view's selection.
  ThumbnailFileList(FileList& list, QAbstractItemModel& model, QItemSelectionModel& selection,
                    ThumbnailPictures& pictures, QWidget* parent);

  // Starts or stops making the folder's pictures (the view is shown or hidden).
  void SetActive(bool active);
  void SetPixels(int pixels);
  int Pixels() const { return pixels_; }
  ThumbnailPictures& Pictures() { return pictures_; }
  // The file's name, and for a file without a picture why it has none.
  QString ToolTipAt(const QModelIndex& index) const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RestartPictures();
  void LayOutItems();
  // The files now on the screen go first (soon after a scroll, once).
  void PrioritiseShown();

  FileList& list_;
  ThumbnailPictures& pictures_;
  int pixels_;
  bool active_ = false;
  QTimer shownTimer_;
};

}  // namespace tarvo
