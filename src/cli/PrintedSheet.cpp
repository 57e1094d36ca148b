#include "cli/PrintedSheet.h"

#include "core/printing/PrintSheet.h"

namespace tarvo::cli {

PrintableSize PaperOf(const CJwDoc& doc) {
  const DrawingWindow& f = doc.FrameRect();
  const double wide = (f.xmax - f.xmin) / doc.UnitsPerMm();
  const double high = (f.ymax - f.ymin) / doc.UnitsPerMm();
  return {wide, high};
}

void DrawPrintedSheet(CJwDoc& doc, Surface& surface, PrintableSize paper, Prompts* prompts) {
  RenderContext& context = doc.Context();
  context.sheetsAcross = context.sheetsDown = 1;
  context.sheetColumn = context.sheetRow = 0;
  context.twipsPrecision = 0;
  context.printWindow = PrintWindowAround(doc.FrameRect(), paper, doc.UnitsPerMm(), context.OutZoom, 1, 1);
  PrintSheet(context, surface, {paper, doc.TenthMmPerUnit(), doc.UnitsPerMm()}, prompts);
}

}  // namespace tarvo::cli
