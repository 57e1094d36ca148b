#include "gui/shell/DefaultLocaleDates.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace tarvo {
namespace {

constexpr int kDateModifiedColumn = 3;  // of the file system model

}  // namespace

QVariant DefaultLocaleDates::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || index.column() != kDateModifiedColumn) return QIdentityProxyModel::data(index, role);
  const QString path = QIdentityProxyModel::data(index.siblingAtColumn(0), QFileSystemModel::FilePathRole).toString();
  const QDateTime modified = QFileInfo(path).lastModified();
  if (!modified.isValid()) return QIdentityProxyModel::data(index, role);
  return QLocale().toString(modified, QLocale::ShortFormat);
}

}  // namespace tarvo
