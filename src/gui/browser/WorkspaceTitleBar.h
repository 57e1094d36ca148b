#pragma once
// The workspace bar's title: its name, and the buttons that float and close
// the bar, as a dock's own title has them. Unlike that one it holds the bar
// no wider than 10 pixels: the name is cut short and the buttons give way
// when the bar is too narrow for them. Dragging and double-clicking the
// title work as on any dock (the events go on to the bar).
#include <QWidget>

class QDockWidget;
class QLabel;
class QToolButton;

namespace tarvo {

class WorkspaceTitleBar final : public QWidget {
  Q_OBJECT

 public:
  explicit WorkspaceTitleBar(QDockWidget& bar);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QDockWidget& bar_;
  QToolButton* float_;
  QToolButton* close_;
};

}  // namespace tarvo
