/*
 * Prints a drawing's frame on one sheet of the frame's own size. The steps depend on their order:
 * the document's print settings change before the print window is computed, and the job that draws
 * comes last.
 */
#include "core/printing/WholeSheetPrint.h"

#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrintSettingsChange.h"

namespace tarvo {

PrintableSize PaperOf(const CJwDoc& doc) {
  const DrawingWindow& f = doc.Drawing().FrameRect();
  // A frame 840 units wide at 2 units per mm gives 420 mm.
  const double wide = (f.xmax - f.xmin) / doc.Drawing().UnitsPerMm();
  const double high = (f.ymax - f.ymin) / doc.Drawing().UnitsPerMm();
  return {wide, high};
}

void PrintWholeSheet(CJwDoc& doc, Surface& surface, Prompts* prompts) {
  const PrintableSize paper = PaperOf(doc);
  ChangePrintSettings(doc, {.sheetsAcross = 1, .sheetsDown = 1, .printRect = kFrameRange, .twipsPrecision = 0});
  ComputePrintWindow(doc, paper);
  DocumentPrintJob(doc, paper).DrawSheet(0, 0, surface, prompts);
}

}  // namespace tarvo
