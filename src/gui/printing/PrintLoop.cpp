#include "gui/printing/PrintLoop.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>

#include "core/printing/DocumentPrintJob.h"
#include "core/printing/PrintingTexts.h"
#include "platform/PrinterSurface.h"

namespace tarvo {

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
  const bool finished = DrawPages(doc, services, printer, first, last, [&](int n) {
    if (!progress) return false;
    progress->setLabelText(QString::fromUtf8(printtexts::kPrintingPage) + QStringLiteral("%1 / %2").arg(n).arg(last));
    progress->setValue(n - 1);
    QApplication::processEvents();
    return progress->wasCanceled();
  });
  if (!finished) return PrintLoopResult::Cancelled;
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
