// The drawing view's zooms besides the both-button gestures: the wheel about
// the cursor (with Ctrl too), + and - (with Ctrl too) about the centre, Home
// or Ctrl+0 for the whole paper, and the middle-button drag that moves the
// drawing with the cursor. The mapping is in device pixels; the widget's
// events come in logical ones and are converted here.
#include <QKeyEvent>
#include <QWheelEvent>
#include <cmath>

#include "core/document/CJwDoc.h"
#include "core/views/ViewZoom.h"
#include "gui/views/CJwView.h"

namespace tarvo {

DevicePoint CJwView::ToDevice(DevicePoint logical) const {
  const double ratio = PixelRatio();
  return {static_cast<std::int32_t>(std::lround(logical.x * ratio)),
          static_cast<std::int32_t>(std::lround(logical.y * ratio))};
}

QSize CJwView::DeviceClientSize() const {
  const double ratio = PixelRatio();
  return {static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio))};
}

bool CJwView::CanZoom() const { return document_.IsLoaded(); }

void CJwView::ZoomAbout(QPoint at, double factor) {
  if (!CanZoom()) return;
  const QSize client = DeviceClientSize();
  // From the window as it is now, not as last painted: presses that come
  // faster than the paints add up.
  const ScreenMapping shown =
      ComputeScreenMapping(document_.ViewWindows().ViewWindow(), client.width(), client.height());
  if (!shown.drawable) return;
  const DrawingWindow target = ZoomedAbout(shown, ToDevice({at.x(), at.y()}), factor);
  if (ShowWindow(document_.ViewWindows(), target, client.width(), client.height())) document_.RefreshViews();
}

void CJwView::ZoomAboutCentre(double factor) { ZoomAbout(QPoint(width() / 2, height() / 2), factor); }

void CJwView::ShowWholePaper() {
  if (!CanZoom()) return;
  document_.ViewWindows().SetViewWindow(document_.Drawing().FrameRect());
  document_.RefreshViews();
}

void CJwView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0 || !CanZoom()) return QWidget::wheelEvent(event);
  event->accept();
  ZoomAbout(event->position().toPoint(), WheelZoomFactor(delta));
}

bool CJwView::ZoomKey(const QKeyEvent& event) {
  const bool control = event.modifiers().testFlag(Qt::ControlModifier);
  switch (event.key()) {
    case Qt::Key_Plus:
      ZoomAboutCentre(kZoomStep);
      return true;
    case Qt::Key_Equal:  // Ctrl and the key that carries + on most keyboards
      if (!control) return false;
      ZoomAboutCentre(kZoomStep);
      return true;
    case Qt::Key_Minus:
      ZoomAboutCentre(1 / kZoomStep);
      return true;
    case Qt::Key_Home:
      ShowWholePaper();
      return true;
    case Qt::Key_0:
      if (!control) return false;
      ShowWholePaper();
      return true;
    default:
      return false;
  }
}

bool CJwView::DragStep(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  if (!dragFrom_) {
    const bool middleAlone = event.type() == QEvent::MouseButtonPress && event.button() == Qt::MiddleButton &&
                             event.buttons() == Qt::MiddleButton;
    if (!middleAlone || !CanZoom() || !mapping_) return false;
    dragFrom_ = DevicePoint{at.x(), at.y()};
    setCursor(Qt::ClosedHandCursor);
    return true;
  }
  const QPoint moved = at - QPoint(dragFrom_->x, dragFrom_->y);
  if (event.type() == QEvent::MouseMove) {
    dragOffset_ = moved;
    update();
  } else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::MiddleButton) {
    const DevicePoint from = ToDevice(*dragFrom_);
    dragFrom_.reset();
    unsetCursor();
    const QSize client = DeviceClientSize();
    // The picture stays where the drag left it: from here on it is moved to
    // the new window's mapping until the new picture replaces it.
    dragOffset_ = {};
    if (mapping_ &&
        ShowWindow(document_.ViewWindows(),
                   DraggedWindow(*mapping_, document_.ViewWindows().ViewWindow(), from, ToDevice({at.x(), at.y()})),
                   client.width(), client.height())) {
      document_.RefreshViews();
    } else {
      update();
    }
  }
  return true;  // other buttons wait for the drag to end
}

}  // namespace tarvo
