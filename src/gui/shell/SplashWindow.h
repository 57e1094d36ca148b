#pragma once
// The title picture shown while the application starts: 2000 ms, or until
// any key or mouse button is pressed.
#include <QWidget>

namespace tarvo {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShowMilliseconds = 2000;
  explicit SplashWindow(QWidget* owner);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The 2000 ms count from the first show.
  void showEvent(QShowEvent* event) override;

 private:
  QPixmap picture_;
  bool shownAt_ = false;
};

}  // namespace tarvo
