#pragma once
// A combo box that says when its list is about to open, so that its
// entries can be read from the settings again first.
#include <QComboBox>

namespace tarvo {

class TitleComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override;

 signals:
  void PopupAboutToShow();
};

}  // namespace tarvo
