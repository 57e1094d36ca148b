// The application's printing commands: printer setup (33057) and continuous
// printing of the open documents (32900).
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QStatusBar>

#include "core/model/CommandIds.h"
#include "core/printing/ContinuousPrinting.h"
#include "core/printing/PrintingTexts.h"
#include "gui/printing/ContinuousPrintDialog.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/CJwView.h"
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
  // On the PDF printer every job writes a file of its own into one folder,
  // chosen here once.
  bool BeginPrinting() override {
    ApplicationPrinter& printer = app_.Printer();
    if (!printer.Selection().IsPdfPrinter()) return true;
    QString start = printer.LastPdfFolder();
    if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folder_ =
        QFileDialog::getExistingDirectory(app_.MainFrame(), QString::fromUtf8(printtexts::kPdfFolderTitle), start);
    return !folder_.isEmpty();
  }
  // The document's view prints it, as command 57608 would, without asking
  // for a file.
  bool PrintWithoutDialog(CJwDoc& doc) override {
    for (QMdiSubWindow* window : app_.MainFrame()->MdiArea().subWindowList()) {
      if (DocumentOfWindow(window) != &doc) continue;
      if (!ViewOfWindow(window)->Printing().CanRun(commands::kFilePrintDirect)) return false;
      PrintDocumentInto(doc, app_.PrintServices(), folder_, app_.MainFrame());
      return true;
    }
    return false;
  }
  Prompts& Messages() override { return app_.Messages(); }

 private:
  CTARVOApp& app_;
  QString folder_;
};

}  // namespace

PrintLoopServices CTARVOApp::PrintServices() {
  return {printer_.get(), services_.prompts, services_.codec, [this](const QString& text) {
            if (frame_) frame_->statusBar()->showMessage(text);
          }};
}

std::vector<CJwDoc*> CTARVOApp::OpenDocuments() const {
  std::vector<CJwDoc*> documents;
  for (QMdiSubWindow* window : frame_->MdiArea().subWindowList(QMdiArea::CreationOrder)) {
    if (CJwDoc* doc = DocumentOfWindow(window)) documents.push_back(doc);
  }
  return documents;
}

void CTARVOApp::RunMainWindowCommand(int commandId) {
  if (frame_) frame_->OnCommand(commandId);
}

QWidget* CTARVOApp::MainWindow() { return frame_.get(); }

void CTARVOApp::OnPrinterSetup() { printer_->RunPrinterSetup(frame_.get()); }

void CTARVOApp::OnContinuousPrinting() {
  DesktopContinuousPrinting host(*this);
  RunContinuousPrinting(host);
}

}  // namespace tarvo
