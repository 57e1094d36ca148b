#pragma once
// "ドロープロパティの登録": asks for the title a set is registered under. Its
// editable box lists the registered titles, sorted, read when it opens.
#include <QDialog>

#include "core/drawprops/PropertySetStore.h"

namespace tarvo {

class TitleComboBox;

class RegisterTitleDialog : public QDialog {
  Q_OBJECT
 public:
  RegisterTitleDialog(const PropertySetStore& store, const QString& title, QWidget* parent = nullptr);
  // The text of the title box.
  QString Title() const;

 private:
  void FillList();

  const PropertySetStore& store_;
  TitleComboBox* box_;
};

}  // namespace tarvo
