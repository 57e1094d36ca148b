#include "views/DrawingWindowFactory.h"

#include <QMdiArea>

#include "document/CJwDoc.h"
#include "views/CJwChildFrame.h"

namespace tarvo {

QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options) {
  auto* frame = new CJwChildFrame(std::move(document), options);
  area.addSubWindow(frame);
  if (options.maximised) {
    frame->showMaximized();
  } else {
    frame->show();
  }
  return frame;
}

CJwDoc* DocumentOfWindow(const QMdiSubWindow* window) {
  const auto* frame = qobject_cast<const CJwChildFrame*>(window);
  return frame != nullptr ? &frame->Document() : nullptr;
}

}  // namespace tarvo
