#pragma once
// The About box: the title picture over the whole box, the emblem at its top
// right; a left click anywhere closes it.
#include <QDialog>

namespace tarvo {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_, emblem_;
};

}  // namespace tarvo
