#include "core/printing/DocumentPrintWindow.h"

#include "core/printing/PrintRange.h"
#include "core/render/Extents.h"

namespace tarvo {

DrawingWindow ComputePrintWindow(CJwDoc& doc, PrintableSize printable) {
  PrintSettings& p = doc.Printing();
  const PrintWindowInputs inputs{doc.Display().PrintRect,
                                 p.printWindow,
                                 doc.Drawing().FrameRect(),
                                 printable,
                                 doc.Drawing().UnitsPerMm(),
                                 doc.Display().OutZoom,
                                 p.sheetsAcross,
                                 p.sheetsDown};
  p.printWindow = ComputePrintWindow(inputs, [&doc] { return ComputeExtents(doc.SnapshotForPass()); });
  return p.printWindow;
}

}  // namespace tarvo
