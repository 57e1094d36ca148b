#include "gui/shell/StartupSplash.h"

#include <QApplication>
#include <QEvent>

namespace tarvo {

StartupSplash::~StartupSplash() { qApp->removeEventFilter(this); }

void StartupSplash::Open(QWidget& frame) {
  if (splash_) return;
  frame_ = &frame;
  splash_ = new SplashWindow(&frame);
  connect(splash_, &QObject::destroyed, this, [this] { qApp->removeEventFilter(this); });
  qApp->installEventFilter(this);
}

// The splash comes after the main window, whose window it belongs to, so that
// it stands above it; the keyboard stays with the main window.
void StartupSplash::ShowOver(QWidget& frame) {
  if (!splash_) return;
  splash_->show();
  splash_->raise();
  frame.activateWindow();
}

bool StartupSplash::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
      Close();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void StartupSplash::Close() {
  qApp->removeEventFilter(this);
  if (splash_) splash_->close();
  if (frame_) frame_->update();
}

}  // namespace tarvo
