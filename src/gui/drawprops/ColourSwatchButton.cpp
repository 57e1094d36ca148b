#include "gui/drawprops/ColourSwatchButton.h"

#include <QPainter>

namespace tarvo {

ColourSwatchButton::ColourSwatchButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

void ColourSwatchButton::SetColour(const QColor& colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourSwatchButton::SetPainted(bool painted) {
  if (painted == painted_) return;
  painted_ = painted;
  update();
}

void ColourSwatchButton::paintEvent(QPaintEvent*) {
  if (!painted_) return;
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(colour_);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tarvo
