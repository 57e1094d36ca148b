// A plain window for a document until the drawing views arrive: it shows the
// document's caption and owns the document.
#if !__has_include("views/CJwView.h")

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/CJwDoc.h"
#include "views/DrawingWindowFactory.h"

namespace tarvo {
namespace {

class StandInWindow : public QMdiSubWindow {
 public:
  explicit StandInWindow(std::unique_ptr<CJwDoc> document) : document_(std::move(document)) {
    setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = QString::fromStdString(document_->GetCaption());
    auto* label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignCenter);
    setWidget(label);
    setWindowTitle(caption.isEmpty() ? QStringLiteral("新規図面") : caption);
  }
  CJwDoc* Document() const { return document_.get(); }

 private:
  std::unique_ptr<CJwDoc> document_;
};

}  // namespace

QMdiSubWindow* CreateDrawingWindow(QMdiArea& area, std::unique_ptr<CJwDoc> document,
                                   const DrawingWindowOptions& options) {
  auto* window = new StandInWindow(std::move(document));
  area.addSubWindow(window);
  if (options.maximised) {
    window->showMaximized();
  } else {
    window->show();
  }
  return window;
}

CJwDoc* DocumentOfWindow(const QMdiSubWindow* window) {
  const auto* standIn = dynamic_cast<const StandInWindow*>(window);
  return standIn != nullptr ? standIn->Document() : nullptr;
}

}  // namespace tarvo

#endif
