#pragma once
// The add-favourite dialog (template 163): the name to save the current pages
// under, typed or chosen from the registered sets (the list is read again
// each time it drops down). "OK" is enabled only while the name is not empty.
#include <QDialog>
#include <QStringList>

class QPushButton;

namespace tarvo {

class TitleComboBox;

class FavouritePageNameDialog : public QDialog {
  Q_OBJECT
 public:
  FavouritePageNameDialog(const QString& preset, QStringList setNames, QWidget* parent = nullptr);
  QString Name() const;

 private:
  void FillList();
  void EnableOk();

  QStringList setNames_;
  TitleComboBox* box_;
  QPushButton* ok_;
};

}  // namespace tarvo
