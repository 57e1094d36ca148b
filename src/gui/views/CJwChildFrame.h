#pragma once
// The MDI child window of a drawing: it owns the document and the one view
// that fills it (with the view's print command bar docked at its top), shows
// the document's title, and takes the browse-window style (no caption, no
// border) when it is the single maximised browse window or a window of the
// browse grid.
#include <QMdiSubWindow>
#include <memory>

#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

class CJwView;

// The title of a drawing's window: the document's caption, or the template's
// document name while it holds no drawing.
QString DrawingWindowTitle(const CJwDoc& document);

class CJwChildFrame final : public QMdiSubWindow {
  Q_OBJECT

 public:
  CJwChildFrame(std::unique_ptr<CJwDoc> document, const DrawingWindowOptions& options,
                const ViewPrintingFactory& printing);
  ~CJwChildFrame() override;

  CJwDoc& Document() const { return *document_; }
  CJwView& View() const { return *view_; }
  const DrawingWindowOptions& Options() const { return options_; }

 private:
  void ShowTitle();

  std::unique_ptr<CJwDoc> document_;
  DrawingWindowOptions options_;
  CJwView* view_;
};

}  // namespace tarvo
