#pragma once
// A surface that prints on a Qt printer (a CUPS queue or a PDF file): device
// units are the printer's own dots, from the upper left corner of the
// printable area, so that a 0.1 mm or 1/1440 inch mapping measures real
// millimetres at any resolution. The job goes to the printer when the
// surface is destroyed, or is dropped with Abort.
#include <QPrinter>

#include "platform/VectorSurface.h"

namespace tarvo {

class PrinterSurface final : public VectorSurface {
 public:
  PrinterSurface(QPrinter& printer, const TextCodec& codec);
  ~PrinterSurface() override;

  // Drops the job: nothing more reaches the printer.
  void Abort();

 private:
  QPrinter& printer_;
};

}  // namespace tarvo
