#include "gui/browser/FileListModel.h"

#include <QMimeData>
#include <set>

#include "core/browser/BrowserPaths.h"
#include "core/browser/ExtensionFilter.h"
#include "core/browser/FileUri.h"
#include "gui/browser/BrowserIcons.h"

namespace tarvo {

FileListModel::FileListModel(FileList& list, const FolderNamespace& folders, QObject* parent)
    : QAbstractTableModel(parent), list_(list), folders_(folders) {
  list_.SetObserver(this);
}

FileListModel::~FileListModel() { list_.SetObserver(nullptr); }

int FileListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(list_.Rows().size());
}

// "名前" and "ﾀﾞﾐｰ"; the second column is never filled.
int FileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0) return {};
  const FileListRow& row = list_.Rows().at(static_cast<std::size_t>(index.row()));
  switch (role) {
    case Qt::DisplayRole:
      // A search result names the folder below the listed one that it is in.
      if (!row.folder.empty()) return QString::fromStdString(row.text + "  \u2014  " + row.folderText + "/");
      return QString::fromStdString(row.text);
    case Qt::EditRole:
      return QString::fromStdString(row.text);
    case Qt::DecorationRole: {
      const std::string path = list_.PathOf(static_cast<std::size_t>(index.row()));
      return FileIcon(folders_.IconName(path, false), BrowseFileKindOf(path) != BrowseFileKind::Other, row.isLink);
    }
    case Qt::ToolTipRole:
      return QString::fromStdString(DisplayTextOf(list_.PathOf(static_cast<std::size_t>(index.row()))));
    default:
      return {};
  }
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != 0 || role != Qt::EditRole) return false;
  return list_.EndLabelEdit(static_cast<std::size_t>(index.row()), value.toString().toStdString());
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
  if (index.column() == 0) flags |= Qt::ItemIsEditable;
  return flags;
}

QStringList FileListModel::mimeTypes() const { return {QStringLiteral("text/uri-list")}; }

QMimeData* FileListModel::mimeData(const QModelIndexList& indexes) const {
  std::set<int> rows;
  for (const QModelIndex& index : indexes) rows.insert(index.row());
  // The addresses are written by hand: a QUrl made from text would lose the bytes of a name that is not UTF-8.
  QByteArray uris;
  for (int row : rows) uris += QByteArray::fromStdString(FileUri(list_.PathOf(static_cast<std::size_t>(row)))) + "\r\n";
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/uri-list"), uris);
  return data;
}

Qt::DropActions FileListModel::supportedDragActions() const { return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction; }

void FileListModel::RowsAboutToBeReset() { beginResetModel(); }
void FileListModel::RowsReset() { endResetModel(); }

void FileListModel::RowAboutToBeRemoved(std::size_t row) {
  beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
}

void FileListModel::RowRemoved() { endRemoveRows(); }

void FileListModel::RowsAboutToBeAppended(std::size_t first, std::size_t last) {
  beginInsertRows({}, static_cast<int>(first), static_cast<int>(last));
}

void FileListModel::RowsAppended() { endInsertRows(); }

void FileListModel::RowChanged(std::size_t row) {
  const QModelIndex changed = index(static_cast<int>(row), 0);
  emit dataChanged(changed, changed);
}

}  // namespace tarvo
