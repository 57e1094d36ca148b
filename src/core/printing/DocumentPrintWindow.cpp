#include "core/printing/DocumentPrintWindow.h"

#include "core/printing/PrintRange.h"
#include "core/render/Extents.h"

namespace tarvo {

DrawingWindow ComputePrintWindow(CJwDoc& doc, PrintableSize printable) {
  RenderContext& c = doc.Context();
  const PrintWindowInputs inputs{c.PrintRect,      c.printWindow, c.frameRect,    printable,
                                 doc.UnitsPerMm(), c.OutZoom,     c.sheetsAcross, c.sheetsDown};
  c.printWindow = ComputePrintWindow(inputs, [&c] { return ComputeExtents(c); });
  return c.printWindow;
}

}  // namespace tarvo
