#pragma once
// A colour swatch of the draw property dialog: a button drawn as one
// rectangle filled with its colour, or left blank while it is inert.
#include <QAbstractButton>
#include <QColor>

namespace tarvo {

class ColourSwatchButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ColourSwatchButton(QWidget* parent = nullptr);

  void SetColour(const QColor& colour);
  QColor Colour() const { return colour_; }
  // A blank swatch paints nothing.
  void SetPainted(bool painted);
  bool IsPainted() const { return painted_; }

  QSize sizeHint() const override { return {40, 18}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_ = Qt::black;
  bool painted_ = true;
};

}  // namespace tarvo
