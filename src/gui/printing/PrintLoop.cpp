#include "gui/printing/PrintLoop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "core/document/DocumentMessages.h"
#include "core/document/ReadOnlyReplacement.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/PrintingTexts.h"
#include "platform/PrinterSurface.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {
namespace {

// A printer that writes PDF files names each after its document, in the
// folder of the last one, so that printing several drawings keeps them all.
void NameFileAfter(QPrinter& printer, const CJwDoc& doc) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return;
  const QFileInfo last(printer.outputFileName());
  const QDir folder = last.fileName().isEmpty()
                          ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                          : last.dir();
  const std::string& path = doc.PathName().empty() ? doc.SourcePath() : doc.PathName();
  QString name = QFileInfo(QString::fromStdString(path)).completeBaseName();
  if (name.isEmpty()) name = QStringLiteral("tarvo-print");
  printer.setOutputFileName(folder.filePath(name + QStringLiteral(".pdf")));
}

// A PDF file is printed into a temporary file beside it and then written
// through the one safe write path: a job that fails or is cancelled leaves
// the file that was there whole, never half a PDF.
class SafePdfOutput {
 public:
  explicit SafePdfOutput(QPrinter& printer) : printer_(printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
    target_ = printer.outputFileName();
    temporary_.setFileTemplate(QFileInfo(target_).dir().filePath(QStringLiteral(".tarvo-print-XXXXXX.pdf")));
    if (temporary_.open()) printer.setOutputFileName(temporary_.fileName());
  }
  ~SafePdfOutput() {
    if (!target_.isEmpty()) printer_.setOutputFileName(target_);
  }
  // After the job: the file written in place of the target.
  WriteResult Commit(const WriteRequest& request) {
    if (target_.isEmpty()) return {};
    if (!temporary_.isOpen()) return {FileProblem::NoPermission, {}};
    temporary_.seek(0);
    const QByteArray bytes = temporary_.readAll();
    return WriteFileSafely(
        target_.toStdString(),
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())}, request);
  }
  const QString& Target() const { return target_; }

 private:
  QPrinter& printer_;
  QString target_;
  QTemporaryFile temporary_;
};

}  // namespace

bool DrawPages(CJwDoc& doc, const PrintLoopServices& services, QPrinter& printer, int first, int last,
               const std::function<bool(int page)>& cancel) {
  DocumentPrintJob job(doc, services.printable->GetPrintableSize());
  PrinterSurface surface(printer, *services.codec);
  for (int n = first; n <= last; ++n) {
    if (cancel && cancel(n)) {
      surface.Abort();
      return false;
    }
    if (n > first) surface.NewPage();
    job.PrintPage(n, surface, services.prompts);
  }
  return true;
}

PrintLoopResult PrintDocument(CJwDoc& doc, const PrintLoopServices& services, bool withDialog, QWidget* parent) {
  QPrinter& printer = *services.printer;
  const int total = DocumentPrintJob(doc, services.printable->GetPrintableSize()).PageTotal();
  int first = 1, last = total;
  printer.setDocName(QString::fromStdString(doc.Title()));
  printer.setFromTo(0, 0);
  NameFileAfter(printer, doc);
  if (withDialog) {
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, total);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, total > 1);
    if (dialog.exec() != QDialog::Accepted) return PrintLoopResult::Cancelled;
    if (dialog.printRange() == QAbstractPrintDialog::PageRange && printer.fromPage() > 0) {
      first = std::clamp(printer.fromPage(), 1, total);
      last = std::clamp(printer.toPage(), first, total);
    }
  }
  std::unique_ptr<QProgressDialog> progress;
  if (last > first) {
    progress = std::make_unique<QProgressDialog>(QString::fromUtf8(printtexts::kPrintingPage),
                                                 QStringLiteral("キャンセル"), first - 1, last, parent);
    progress->setWindowTitle(QString::fromUtf8(printtexts::kPrintingTitle));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
  }
  SafePdfOutput output(printer);
  const bool finished = DrawPages(doc, services, printer, first, last, [&](int n) {
    if (!progress) return false;
    progress->setLabelText(QString::fromUtf8(printtexts::kPrintingPage) + QStringLiteral("%1 / %2").arg(n).arg(last));
    progress->setValue(n - 1);
    QApplication::processEvents();
    return progress->wasCanceled();
  });
  if (!finished) return PrintLoopResult::Cancelled;
  const std::string target = output.Target().toStdString();
  const WriteResult written =
      WriteAskingToReplaceReadOnly(*services.prompts, target + printtexts::kReplaceReadOnlyPdf,
                                   [&](const WriteRequest& request) { return output.Commit(request); });
  if (!written.Written()) {
    services.prompts->Show(std::string(printtexts::kPdfNotWritten) + target + "\n" +
                               messages::FileProblemText(written.problem, written.detail),
                           PromptButtons::Ok, PromptIcon::Warning);
    return PrintLoopResult::Failed;
  }
  return printer.printerState() == QPrinter::Error ? PrintLoopResult::Failed : PrintLoopResult::Printed;
}

void PreviewDocument(CJwDoc& doc, const PrintLoopServices& services, QWidget* parent) {
  QPrintPreviewDialog preview(services.printer, parent);
  preview.setWindowTitle(QStringLiteral("印刷プレビュー"));
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
    const int total = DocumentPrintJob(doc, services.printable->GetPrintableSize()).PageTotal();
    DrawPages(doc, services, *printer, 1, total, nullptr);
  });
  preview.exec();
}

}  // namespace tarvo
