#include "cli/PrintedSheet.h"

#include "core/printing/PrintSheet.h"

namespace tarvo::cli {

PrintableSize PaperOf(const CJwDoc& doc) {
  const DrawingWindow& f = doc.Drawing().FrameRect();
  const double wide = (f.xmax - f.xmin) / doc.Drawing().UnitsPerMm();
  const double high = (f.ymax - f.ymin) / doc.Drawing().UnitsPerMm();
  return {wide, high};
}

void DrawPrintedSheet(CJwDoc& doc, Surface& surface, PrintableSize paper, Prompts* prompts) {
  PrintSettings whole;  // one sheet, 0.1 mm precision
  whole.printWindow =
      PrintWindowAround(doc.Drawing().FrameRect(), paper, doc.Drawing().UnitsPerMm(), doc.Display().OutZoom, 1, 1);
  PrintSheet(doc.SnapshotForPass(), whole, surface, {paper, doc.Drawing().TenthMmPerUnit(), doc.Drawing().UnitsPerMm()},
             prompts);
}

}  // namespace tarvo::cli
