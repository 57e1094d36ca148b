#include "gui/printing/BarSpinBox.h"

namespace tarvo {

BarSpinBox::BarSpinBox(int lowest, int highest, QWidget* parent) : QSpinBox(parent) {
  setRange(lowest, highest);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State BarSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

int BarSpinBox::valueFromText(const QString& text) const {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? v : value();
}

BarPercentBox::BarPercentBox(double lowest, double highest, QWidget* parent) : QDoubleSpinBox(parent) {
  setDecimals(6);
  setRange(lowest, highest);
  setSingleStep(1);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State BarPercentBox::validate(QString&, int&) const { return QValidator::Acceptable; }

double BarPercentBox::valueFromText(const QString& text) const {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : value();
}

QString BarPercentBox::textFromValue(double value) const { return QString::number(value, 'g', 15); }

}  // namespace tarvo
