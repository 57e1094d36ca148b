#pragma once
// The spin boxes of the print command bar: an edit with its up-down buttons
// that keeps whatever the user types, so that the bar checks the text and
// says what is wrong with it, as its other fields do.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace tarvo {

class BarSpinBox final : public QSpinBox {
 public:
  BarSpinBox(int lowest, int highest, QWidget* parent);
  // Shows text as it is, without checking it.
  void SetText(const QString& text) { lineEdit()->setText(text); }

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
};

// Magnifications shown with as few digits as they need ("70", "62.5").
class BarPercentBox final : public QDoubleSpinBox {
 public:
  BarPercentBox(double lowest, double highest, QWidget* parent);
  void SetText(const QString& text) { lineEdit()->setText(text); }

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;
};

}  // namespace tarvo
