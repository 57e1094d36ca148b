#include "gui/shell/ApplicationPrinting.h"

#include <QFileDialog>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QStatusBar>

#include "core/model/CommandIds.h"
#include "core/printing/ContinuousPrinting.h"
#include "core/printing/PrinterSettingsAccess.h"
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
  DesktopContinuousPrinting(CTARVOApp& app, ApplicationPrinting& printing) : app_(app), printing_(printing) {}
  std::vector<CJwDoc*> OpenDocuments() override { return app_.OpenDocuments(); }
  CJwDoc* ActiveDocument() override { return app_.MainFrame()->ActiveDocument(); }
  std::optional<ContinuousPrintChoice> ChooseDocuments(const ContinuousPrintRows& rows) override {
    return ContinuousPrintDialog::Choose(rows, app_.Messages(), app_.MainFrame());
  }
  // On the PDF printer every job writes a file of its own into one folder,
  // chosen here once.
  bool BeginPrinting() override {
    ApplicationPrinter& printer = printing_.Printer();
    if (!printer.Selection().IsPdfPrinter()) return true;
    QString start = printer.LastPdfFolder();
    if (start.isEmpty()) start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folder_ =
        QFileDialog::getExistingDirectory(app_.MainFrame(), QString::fromUtf8(printtexts::kPdfFolderTitle), start);
    return !folder_.isEmpty();
  }
  // The document's view prints it, as command kFilePrintDirect would, without asking
  // for a file.
  bool PrintWithoutDialog(CJwDoc& doc) override {
    for (QMdiSubWindow* window : app_.MainFrame()->MdiArea().subWindowList()) {
      if (DocumentOfWindow(window) != &doc) continue;
      if (!ViewOfWindow(window)->Printing().CanRun(commands::kFilePrintDirect)) return false;
      PrintDocumentInto(doc, printing_.PrintServices(), folder_, app_.MainFrame());
      return true;
    }
    return false;
  }
  Prompts& Messages() override { return app_.Messages(); }

 private:
  CTARVOApp& app_;
  ApplicationPrinting& printing_;
  QString folder_;
};

}  // namespace

ApplicationPrinting::ApplicationPrinting(CTARVOApp& app) : app_(app) {}

ApplicationPrinting::~ApplicationPrinting() = default;

void ApplicationPrinting::CreatePrinter() {
  printer_ = std::make_unique<ApplicationPrinter>();
  SetStartupPaper(printer_->Device(), app_.Messages());
}

PrintLoopServices ApplicationPrinting::PrintServices() {
  return {printer_.get(), &app_.Messages(), &app_.Codec(), [this](const QString& text) {
            if (CMainFrame* frame = app_.MainFrame()) frame->statusBar()->showMessage(text);
          }};
}

void ApplicationPrinting::RunMainWindowCommand(int commandId) {
  if (CMainFrame* frame = app_.MainFrame()) frame->OnCommand(commandId);
}

QWidget* ApplicationPrinting::MainWindow() { return app_.MainFrame(); }

void ApplicationPrinting::OnPrinterSetup() { printer_->RunPrinterSetup(app_.MainFrame()); }

void ApplicationPrinting::OnContinuousPrinting() {
  DesktopContinuousPrinting host(app_, *this);
  RunContinuousPrinting(host);
}

}  // namespace tarvo
