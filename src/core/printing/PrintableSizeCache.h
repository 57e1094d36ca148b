#pragma once
// The printable size of the application's printer in whole millimetres, read
// once and kept for the life of the program: the print layout of every
// document measures its sheets with it. Only the printer setup command reads
// it again, so that a print window does not change under the user because a
// program switched the printer meanwhile.
#include "core/platform/PrinterDevice.h"
#include "core/printing/PrintLayout.h"

namespace tarvo {

// An area in whole millimetres, truncated; what is not a positive finite
// length reads as 0.
PrintableSize WholeMillimetres(const PrintableAreaMm& area);

class PrintableSizeCache {
 public:
  // printer must outlive the cache.
  explicit PrintableSizeCache(PrinterDevice& printer) : printer_(printer) {}

  // Reads the size on the first call (while the width is still 0), then
  // answers from the cache. No printer gives 0 x 0.
  PrintableSize GetPrintableSize();
  // Reads the size again, whatever the cache holds.
  PrintableSize RefreshPrintableSize();

 private:
  PrinterDevice& printer_;
  int widthMm_ = 0, heightMm_ = 0;
};

}  // namespace tarvo
