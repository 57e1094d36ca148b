#include "gui/shell/AboutBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/shell/Artwork.h"

namespace tarvo {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent), picture_(TitleArtwork()), emblem_(EmblemArtwork()) {
  setObjectName(QStringLiteral("100"));
  setWindowTitle(ProductVersionTitle());
  setFixedSize(picture_.size());
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  painter.drawPixmap(width() - emblem_.width() - 12, 12, emblem_);
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace tarvo
