#pragma once
// The file dialog's dates in the default locale: Qt's own dialog writes them
// in the system's locale, which without a language of its own (the C locale)
// gives English dates beside the dialog's Japanese texts.
#include <QIdentityProxyModel>

namespace tarvo {

class DefaultLocaleDates final : public QIdentityProxyModel {
  Q_OBJECT

 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace tarvo
