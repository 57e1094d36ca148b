#include "gui/views/DrawingWindowFactory.h"

#include <QMdiArea>
#include <QTimer>

#include "core/document/CJwDoc.h"
#include "gui/views/CJwChildFrame.h"
#include "gui/views/CJwInPlaceFrame.h"

namespace tarvo {

QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options) {
  auto* frame = new CJwChildFrame(std::move(document), options);
  area.addSubWindow(frame);
  if (options.maximised) {
    frame->showMaximized();
  } else {
    // A new ordinary window takes three quarters of the area, cascaded below
    // the windows already there, so that it opens big enough to read. The
    // area has its size only once the main window is shown, which may come
    // after the files of the command line are opened: so this waits a turn.
    const int offset = 24 * static_cast<int>((area.subWindowList().size() - 1) % 8);
    frame->move(offset, offset);
    frame->show();
    QTimer::singleShot(0, frame, [frame, &area] {
      if (!frame->isMaximized()) frame->resize((area.viewport()->size() * 3 / 4).expandedTo(QSize(320, 240)));
    });
  }
  return frame;
}

CJwDoc* DocumentOfWindow(const QMdiSubWindow* window) {
  const auto* frame = qobject_cast<const CJwChildFrame*>(window);
  return frame != nullptr ? &frame->Document() : nullptr;
}

CJwInPlaceFrame* CreateInPlaceFrame(InPlaceHost& host, std::unique_ptr<CJwDoc> document) {
  auto* frame = new CJwInPlaceFrame(host, std::move(document));
  frame->show();
  return frame;
}

}  // namespace tarvo
