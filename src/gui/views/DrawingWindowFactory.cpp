#include "gui/views/DrawingWindowFactory.h"

#include <QEvent>
#include <QMdiArea>
#include <QTimer>
#include <memory>

#include "core/document/CJwDoc.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwInPlaceFrame.h"

namespace tarvo {
namespace {

// A new ordinary window takes three quarters of the area, cascaded below the
// windows already there, so that it opens big enough to read. The area has
// its size only once the main window is shown, which may come after the
// files of the command line are opened (and after a message box about one
// of them has run its event loop): so the placing waits until the area is on
// the screen. A window that opens maximised (over a maximised one) gets that
// place when it is first restored, instead of the title bar it would
// otherwise shrink to.
class CascadePlacer final : public QObject {
 public:
  CascadePlacer(QMdiSubWindow& frame, QMdiArea& area)
      : QObject(&frame),
        frame_(frame),
        area_(area),
        offset_(24 * static_cast<int>((area.subWindowList().size() - 1) % 8)) {
    frame.move(offset_, offset_);
    area.viewport()->installEventFilter(this);
    connect(&frame, &QMdiSubWindow::windowStateChanged, this, &CascadePlacer::Place);
    QTimer::singleShot(0, this, &CascadePlacer::Place);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) Place();
    return false;
  }

 private:
  void Place() {
    if (placed_ || frame_.isMaximized() || frame_.isMinimized() || !area_.viewport()->isVisible()) return;
    placed_ = true;
    area_.viewport()->removeEventFilter(this);
    const QSize size = (area_.viewport()->size() * 3 / 4).expandedTo(QSize(320, 240));
    frame_.setGeometry(QRect(QPoint(offset_, offset_), size));
  }

  QMdiSubWindow& frame_;
  QMdiArea& area_;
  const int offset_;
  bool placed_ = false;
};

}  // namespace

QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options, const ViewPrintingFactory& printing) {
  auto* frame = new CJwChildFrame(std::move(document), options, printing);
  area.addSubWindow(frame);
  if (options.maximised) {
    frame->showMaximized();
  } else if (options.gridCell >= 0) {
    frame->setGeometry(options.cellGeometry);
    frame->show();
  } else {
    new CascadePlacer(*frame, area);
    frame->show();
  }
  return frame;
}

CJwDoc* DocumentOfWindow(const QMdiSubWindow* window) {
  const auto* frame = qobject_cast<const CJwChildFrame*>(window);
  return frame != nullptr ? &frame->Document() : nullptr;
}

CJwView* ViewOfWindow(const QMdiSubWindow* window) {
  const auto* frame = qobject_cast<const CJwChildFrame*>(window);
  return frame != nullptr ? &frame->View() : nullptr;
}

CJwInPlaceFrame* CreateInPlaceFrame(InPlaceHost& host, std::unique_ptr<CJwDoc> document,
                                    const ViewPrintingFactory& printing) {
  auto* frame = new CJwInPlaceFrame(host, std::move(document), printing);
  frame->show();
  return frame;
}

}  // namespace tarvo
