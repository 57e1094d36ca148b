#pragma once
// The splash window of a start: it belongs to the main frame, stands above
// it, and closes at the first key or mouse button pressed anywhere in the
// application (or by itself when its time is up).
#include <QObject>
#include <QPointer>

#include "gui/shell/SplashWindow.h"

namespace tarvo {

class StartupSplash final : public QObject {
  Q_OBJECT
 public:
  StartupSplash() = default;
  ~StartupSplash() override;

  // Makes the splash window over frame, hidden until ShowOver; once only.
  void Open(QWidget& frame);
  // Shows it above frame, which keeps the keyboard.
  void ShowOver(QWidget& frame);
  // Null once it has closed, or when none was opened.
  SplashWindow* Window() const { return splash_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Close();

  QPointer<SplashWindow> splash_;
  QPointer<QWidget> frame_;
};

}  // namespace tarvo
