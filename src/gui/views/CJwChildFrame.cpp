#include "gui/views/CJwChildFrame.h"

#include <QMainWindow>

#include "core/document/CJwDoc.h"
#include "core/shell/DocumentTemplate.h"
#include "gui/views/CJwView.h"
#include "gui/widgets/ApplicationIcon.h"

namespace tarvo {

CJwChildFrame::CJwChildFrame(std::unique_ptr<CJwDoc> document, const DrawingWindowOptions& options,
                             const ViewPrintingFactory& printing)
    : document_(std::move(document)), options_(options) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ApplicationIcon());
  // The single browse window and the grid's windows: without caption or border.
  if (options_.browseWindow && (options_.maximised || options_.gridCell >= 0)) {
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
  }
  // The view sits in a main window of its own, where the print command bar
  // docks above (or below) it.
  auto* inner = new QMainWindow(this);
  inner->setWindowFlags(Qt::Widget);
  view_ = new CJwView(*document_, false, printing, inner);
  inner->setCentralWidget(view_);
  setWidget(inner);
  setFocusProxy(view_);
  connect(view_, &CJwView::TitleChanged, this, &CJwChildFrame::ShowTitle);
  ShowTitle();
}

// The view goes before the document it observes.
CJwChildFrame::~CJwChildFrame() { delete view_; }

QString DrawingWindowTitle(const CJwDoc& document) {
  const std::string title = document.GetCaption();
  static const std::string untitled = ParseDocumentTemplateString(kDrawingTemplateString).documentName;
  return QString::fromStdString(title.empty() ? untitled : title);
}

void CJwChildFrame::ShowTitle() { setWindowTitle(DrawingWindowTitle(*document_)); }

}  // namespace tarvo
