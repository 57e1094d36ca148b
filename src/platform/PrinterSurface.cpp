#include "platform/PrinterSurface.h"

namespace tarvo {

PrinterSurface::PrinterSurface(QPrinter& printer, const TextCodec& codec)
    : VectorSurface(printer, printer.resolution(), printer.resolution(), codec), printer_(printer) {}

PrinterSurface::~PrinterSurface() { Finish(); }

void PrinterSurface::Abort() { printer_.abort(); }

}  // namespace tarvo
