#pragma once
// The application's printer: the print system's queues and the PDF file
// printer, the one chosen with its paper, orientation and quality, the
// printable size the print layout measures with, and printer setup.
#include <QString>

#include "core/printing/PrintableSizeCache.h"
#include "core/printing/PrinterSelection.h"
#include "platform/CupsPrintQueues.h"

class QWidget;

namespace tarvo {

class ApplicationPrinter {
 public:
  // The system's default queue, or the PDF printer when there is none.
  ApplicationPrinter();

  PrinterSelection& Selection() { return selection_; }
  CupsPrintQueues& Queues() { return queues_; }
  PrinterDevice& Device() { return selection_; }
  PrintableSizeCache& PrintableSize() { return printable_; }

  // The folder the PDF printer last wrote into; empty before its first file.
  const QString& LastPdfFolder() const { return lastPdfFolder_; }
  void SetLastPdfFolder(const QString& folder) { lastPdfFolder_ = folder; }

  // Command kPrinterSetup: the printer, its paper, orientation and quality are
  // chosen; the printable size is read again afterwards, also after Cancel.
  void RunPrinterSetup(QWidget* parent);

 private:
  CupsPrintQueues queues_;
  PrinterSelection selection_;
  PrintableSizeCache printable_;
  QString lastPdfFolder_;
};

}  // namespace tarvo
