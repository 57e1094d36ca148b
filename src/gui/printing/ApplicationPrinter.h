#pragma once
// The application's printer: the system's default CUPS queue, or a PDF file
// (A3 landscape) when the system has no printer, so that printing always
// works; its printable size, kept for the print layout; and printer setup.
#include <QPrinter>
#include <memory>

#include "core/printing/PrintableSizeCache.h"
#include "platform/QtPrinterDevice.h"

class QWidget;

namespace tarvo {

class ApplicationPrinter {
 public:
  ApplicationPrinter();

  QPrinter& Printer() { return *printer_; }
  PrinterDevice& Device() { return device_; }
  PrintableSizeCache& PrintableSize() { return printable_; }

  // Command 33057: the printer dialog chooses printer, paper and orientation;
  // the printable size is read again afterwards, also after Cancel.
  void RunPrinterSetup(QWidget* parent);

 private:
  std::unique_ptr<QPrinter> printer_;
  QtPrinterDevice device_;
  PrintableSizeCache printable_;
};

}  // namespace tarvo
