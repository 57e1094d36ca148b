#pragma once
// The font dialog of the draw property dialog: scalable faces of every
// script, their styles and effects, and the one size 20 (the size of a text
// kind is set elsewhere).
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

namespace tarvo {

struct QtFontChoice {
  QString family;
  int weight = 400;  // 100..900, 400 normal, 700 bold
  bool italic = false;
};

class FontChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FontChoiceDialog(const QtFontChoice& start, QWidget* parent = nullptr);
  QtFontChoice Choice() const;

 private:
  void FillStyles(int weight, bool italic);
  void ShowSample();

  QFontComboBox* faces_;
  QComboBox* styles_;
  QComboBox* sizes_;
  QCheckBox* strikeOut_;
  QCheckBox* underline_;
  QLabel* sample_;
  // The style asked for, kept for a face without a list of styles.
  int requestedWeight_ = 400;
  bool requestedItalic_ = false;
};

}  // namespace tarvo
