#pragma once
// Button 1033 of the print command bar: the sheet symbol with its nine dots
// and the chosen anchor in red, with the label 1044 ("範囲") over its left part.
#include <QLabel>
#include <QWidget>
#include <functional>

#include "core/printing/AnchorPicker.h"

namespace tarvo {

class AnchorPickerButton final : public QWidget {
 public:
  explicit AnchorPickerButton(QWidget* parent);

  void SetChosen(Anchor anchor);
  // Called with the click's place in the button and the button's size.
  std::function<void(int px, int py, int width, int height)> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Anchor chosen_;
  QLabel* label_;
};

}  // namespace tarvo
