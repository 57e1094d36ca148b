#include "gui/views/DrawingWindowFactory.h"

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
// files of the command line are opened: so this waits a turn. A window that
// opens maximised (over a maximised one) gets that place when it is first
// restored, instead of the title bar it would otherwise shrink to.
void PlaceCascaded(QMdiSubWindow& frame, QMdiArea& area) {
  const int offset = 24 * static_cast<int>((area.subWindowList().size() - 1) % 8);
  auto placed = std::make_shared<bool>(false);
  const auto place = [&frame, &area, offset, placed] {
    if (*placed || frame.isMaximized() || frame.isMinimized()) return;
    *placed = true;
    frame.setGeometry(QRect(QPoint(offset, offset), (area.viewport()->size() * 3 / 4).expandedTo(QSize(320, 240))));
  };
  frame.move(offset, offset);
  frame.show();
  QTimer::singleShot(0, &frame, place);
  QObject::connect(&frame, &QMdiSubWindow::windowStateChanged, &frame, place);
}

}  // namespace

QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options) {
  auto* frame = new CJwChildFrame(std::move(document), options);
  area.addSubWindow(frame);
  if (options.maximised) {
    frame->showMaximized();
  } else {
    PlaceCascaded(*frame, area);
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

CJwInPlaceFrame* CreateInPlaceFrame(InPlaceHost& host, std::unique_ptr<CJwDoc> document) {
  auto* frame = new CJwInPlaceFrame(host, std::move(document));
  frame->show();
  return frame;
}

}  // namespace tarvo
