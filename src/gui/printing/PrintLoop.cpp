#include "gui/printing/PrintLoop.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <memory>
#include <optional>

#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PdfFileNames.h"
#include "core/printing/PrintJobRun.h"
#include "core/printing/PrintingTexts.h"
#include "gui/printing/PrintPreviewDialog.h"
#include "gui/printing/PrinterChoiceDialog.h"
#include "platform/PdfPrintOutput.h"

namespace tarvo {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The file the drawing was read from (a browse document keeps only its source).
std::string DrawingPath(const CJwDoc& doc) {
  return doc.Shell().PathName().empty() ? doc.Shell().SourcePath() : doc.Shell().PathName();
}

QString PdfStem(const CJwDoc& doc) { return QString::fromStdString(PdfStemOf(DrawingPath(doc))); }

// The job's pages and copies, and where a PDF goes: one file, or the first
// free name in a folder.
struct JobChoice {
  int first = 1, last = 1, copies = 1;
  bool collate = true;
  QString file;
  QString freeNameFolder;
};

// The desktop's side of a job: its output in this program's PDF writer, and
// a progress dialog with Cancel for a job of more than one page.
class DesktopJobHost final : public PrintJobHost {
 public:
  DesktopJobHost(const PrintLoopServices& services, const JobChoice& choice, const std::string& stem, QWidget* parent)
      : services_(services), choice_(choice), stem_(stem), parent_(parent) {}

  std::unique_ptr<PrintOutput> OpenOutput(const PrintOutputRequest& request) override {
    if (choice_.freeNameFolder.isEmpty() || !request.queue.empty()) return Open(request);
    // Into the folder under the first name not taken, never over a file.
    PrintOutputRequest fresh = request;
    fresh.write.keepExisting = true;
    std::string path;
    return OpenUnderFreeName(choice_.freeNameFolder.toStdString(), stem_, path, [&](const std::string& file) {
      fresh.file = file;
      return Open(fresh);
    });
  }

  bool Continue(long long done, long long total) override {
    if (total < 2) return true;
    if (!progress_) {
      progress_ = std::make_unique<QProgressDialog>(Text(printtexts::kPrintingPage), Text(printtexts::kCancelButton), 0,
                                                    static_cast<int>(total), parent_);
      progress_->setWindowTitle(Text(printtexts::kPrintingTitle));
      progress_->setWindowModality(Qt::WindowModal);
      progress_->setMinimumDuration(0);
    }
    progress_->setLabelText(Text(printtexts::kPrintingPage) + QStringLiteral("%1 / %2").arg(done + 1).arg(total));
    progress_->setValue(static_cast<int>(done));
    QApplication::processEvents();
    return !progress_->wasCanceled();
  }

 private:
  std::unique_ptr<PrintOutput> Open(const PrintOutputRequest& request) const {
    return std::make_unique<PdfPrintOutput>(request, services_.printer->Queues(), *services_.codec);
  }

  const PrintLoopServices& services_;
  const JobChoice& choice_;
  std::string stem_;
  QWidget* parent_;
  std::unique_ptr<QProgressDialog> progress_;
};

PrintLoopOutcome RunJob(CJwDoc& doc, const PrintLoopServices& services, const PrinterSelection& printer,
                        const JobChoice& choice, QWidget* parent) {
  DocumentPrintJob job(doc, services.printer->PrintableSize().GetPrintableSize());
  PrintJobRequest request;
  request.file = choice.freeNameFolder.isEmpty()
                     ? choice.file.toStdString()
                     : QDir(choice.freeNameFolder).filePath(PdfStem(doc) + QStringLiteral(".pdf")).toStdString();
  request.title = QFileInfo(QString::fromStdString(DrawingPath(doc))).fileName().toStdString();
  if (request.title.empty()) request.title = doc.GetCaption();
  request.first = choice.first;
  request.last = choice.last;
  request.copies = choice.copies;
  request.collate = choice.collate;
  DesktopJobHost host(services, choice, PdfStemOf(DrawingPath(doc)), parent);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const PrintJobReport report = RunPrintJob(job, printer, request, host, *services.prompts);
  QApplication::restoreOverrideCursor();
  if (!report.status.empty() && services.showStatus) services.showStatus(QString::fromStdString(report.status));
  const QString delivered = QString::fromStdString(report.delivered);
  if (report.outcome == PrintJobOutcome::Printed && printer.IsPdfPrinter()) {
    services.printer->SetLastPdfFolder(QFileInfo(delivered).absolutePath());
  }
  switch (report.outcome) {
    case PrintJobOutcome::Printed:
      return {PrintLoopResult::Printed, delivered};
    case PrintJobOutcome::Cancelled:
      return {PrintLoopResult::Cancelled, {}};
    case PrintJobOutcome::Failed:
      break;
  }
  return {PrintLoopResult::Failed, {}};
}

// The PDF printer's file, asked for: named after the drawing, in the folder
// written into last or else the drawing's own. Nothing on Cancel.
std::optional<QString> AskForPdfFile(const CJwDoc& doc, const PrintLoopServices& services, QWidget* parent) {
  QString folder = services.printer->LastPdfFolder();
  if (folder.isEmpty() && !DrawingPath(doc).empty()) {
    folder = QFileInfo(QString::fromStdString(DrawingPath(doc))).absolutePath();
  }
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  }
  const QString file = QFileDialog::getSaveFileName(parent, Text(printtexts::kSavePdfTitle),
                                                    QDir(folder).filePath(PdfStem(doc) + QStringLiteral(".pdf")),
                                                    Text(printtexts::kPdfFilter));
  if (file.isEmpty()) return std::nullopt;
  return file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? file : file + QStringLiteral(".pdf");
}

int PageTotal(CJwDoc& doc, const PrintLoopServices& services) {
  return DocumentPrintJob(doc, services.printer->PrintableSize().GetPrintableSize()).PageTotal();
}

}  // namespace

PrintLoopOutcome PrintDocument(CJwDoc& doc, const PrintLoopServices& services, bool withDialog, QWidget* parent) {
  ApplicationPrinter& printer = *services.printer;
  JobChoice choice;
  choice.last = PageTotal(doc, services);
  if (withDialog) {
    PrinterChoiceDialog dialog(printer.Selection(), PrinterChoiceDialog::Purpose::Print, parent, choice.last);
    if (dialog.exec() != QDialog::Accepted) return {PrintLoopResult::Cancelled, {}};
    const JobPaper paperBefore = printer.Selection().JobPage();
    printer.Selection() = dialog.Chosen();  // kept for this job and the ones after it
    // Sheets laid out for another paper would be cut or left half empty:
    // the print window follows the paper chosen here.
    if (printer.Selection().JobPage() != paperBefore) {
      ComputePrintWindow(doc, printer.PrintableSize().RefreshPrintableSize());
    }
    choice.first = std::min(dialog.FirstPage(), choice.last);
    choice.last = std::min(dialog.LastPage(), choice.last);
    choice.copies = dialog.Copies();
    choice.collate = dialog.Collate();
  }
  if (printer.Selection().IsPdfPrinter()) {
    const std::optional<QString> file = AskForPdfFile(doc, services, parent);
    if (!file) return {PrintLoopResult::Cancelled, {}};
    choice.file = *file;
  }
  return RunJob(doc, services, printer.Selection(), choice, parent);
}

PrintLoopOutcome PrintDocumentInto(CJwDoc& doc, const PrintLoopServices& services, const QString& folder,
                                   QWidget* parent) {
  JobChoice choice;
  choice.last = PageTotal(doc, services);
  if (services.printer->Selection().IsPdfPrinter()) {
    QDir().mkpath(folder);
    choice.freeNameFolder = folder;
  }
  return RunJob(doc, services, services.printer->Selection(), choice, parent);
}

PrintLoopOutcome PrintDocumentToFile(CJwDoc& doc, const PrintLoopServices& services, const QString& file,
                                     QWidget* parent) {
  JobChoice choice;
  choice.last = PageTotal(doc, services);
  choice.file = file;
  PrinterSelection pdf = services.printer->Selection();
  if (!pdf.IsPdfPrinter()) {
    const PrinterSettingsRecord paper = *pdf.ReadSettings();
    pdf.SelectPrinter({});
    pdf.WriteSettings(paper);
  }
  return RunJob(doc, services, pdf, choice, parent);
}

void PreviewDocument(CJwDoc& doc, const PrintLoopServices& services, QWidget* parent) {
  PrintPreviewDialog preview(doc, services.printer->Selection(), services.printer->PrintableSize().GetPrintableSize(),
                             *services.codec, parent);
  if (preview.exec() == QDialog::Accepted && preview.PrintAsked()) PrintDocument(doc, services, true, parent);
}

}  // namespace tarvo
