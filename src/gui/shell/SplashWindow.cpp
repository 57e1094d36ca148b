#include "gui/shell/SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "gui/shell/Artwork.h"

namespace tarvo {

SplashWindow::SplashWindow(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(TitleArtwork()) {
  setAttribute(Qt::WA_DeleteOnClose);
  // It stands over the main window without taking the keyboard from it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName(QStringLiteral("SplashWindow"));
  setCursor(Qt::ArrowCursor);
  setFixedSize(picture_.size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void SplashWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownAt_) {
    shownAt_ = true;
    QTimer::singleShot(kShowMilliseconds, this, &QWidget::close);
  }
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace tarvo
