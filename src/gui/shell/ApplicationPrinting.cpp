// The application's printing commands: printer setup (33057) and continuous
// printing of the open documents (32900).
#include <QMdiSubWindow>

#include "core/printing/ContinuousPrinting.h"
#include "gui/printing/ContinuousPrintDialog.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {
namespace {

class DesktopContinuousPrinting final : public ContinuousPrintHost {
 public:
  explicit DesktopContinuousPrinting(CTARVOApp& app) : app_(app) {}
  std::vector<CJwDoc*> OpenDocuments() override { return app_.OpenDocuments(); }
  CJwDoc* ActiveDocument() override { return app_.MainFrame()->ActiveDocument(); }
  std::optional<ContinuousPrintChoice> ChooseDocuments(const ContinuousPrintRows& rows) override {
    return ContinuousPrintDialog::Choose(rows, app_.Messages(), app_.MainFrame());
  }
  bool PrintWithoutDialog(CJwDoc& doc) override {
    PrintDocument(doc, app_.PrintServices(), false, app_.MainFrame());
    return true;
  }
  Prompts& Messages() override { return app_.Messages(); }

 private:
  CTARVOApp& app_;
};

}  // namespace

PrintLoopServices CTARVOApp::PrintServices() {
  return {&printer_->Printer(), &printer_->PrintableSize(), services_.prompts, services_.codec};
}

std::vector<CJwDoc*> CTARVOApp::OpenDocuments() const {
  std::vector<CJwDoc*> documents;
  for (QMdiSubWindow* window : frame_->MdiArea().subWindowList(QMdiArea::CreationOrder)) {
    if (CJwDoc* doc = DocumentOfWindow(window)) documents.push_back(doc);
  }
  return documents;
}

void CTARVOApp::OnPrinterSetup() { printer_->RunPrinterSetup(frame_.get()); }

void CTARVOApp::OnContinuousPrinting() {
  DesktopContinuousPrinting host(*this);
  RunContinuousPrinting(host);
}

}  // namespace tarvo
