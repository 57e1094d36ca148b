#pragma once
// The file list's rows as a Qt model: the core's list is the data. Icons are
// asked for only when the view shows a row; a rename goes through the core;
// a drag carries the files as addresses (text/uri-list).
#include <QAbstractTableModel>

#include "core/browser/FileList.h"

namespace tarvo {

class FileListModel final : public QAbstractTableModel, private FileListObserver {
  Q_OBJECT

 public:
  FileListModel(FileList& list, const FolderNamespace& folders, QObject* parent);
  ~FileListModel() override;

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;

 private:
  void RowsAboutToBeReset() override;
  void RowsReset() override;
  void RowAboutToBeRemoved(std::size_t row) override;
  void RowRemoved() override;
  void RowChanged(std::size_t row) override;
  void RowsAboutToBeAppended(std::size_t first, std::size_t last) override;
  void RowsAppended() override;

  FileList& list_;
  const FolderNamespace& folders_;
};

}  // namespace tarvo
