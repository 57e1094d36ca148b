#include "core/printing/DocumentPrintSettings.h"

namespace tarvo {

DocumentPrintSettings ReadPrintSettings(const CJwDoc& doc) {
  const RenderContext& c = doc.Context();
  return {c.OutZoom, c.sheetsAcross, c.sheetsDown, c.printWindow, c.PrintRect, c.twipsPrecision};
}

void WritePrintSettings(CJwDoc& doc, const DocumentPrintSettings& s) {
  RenderContext& c = doc.Context();
  c.OutZoom = s.outZoom;
  c.sheetsAcross = s.sheetsAcross;
  c.sheetsDown = s.sheetsDown;
  c.printWindow = s.printWindow;
  c.PrintRect = s.printRect;
  c.twipsPrecision = s.twipsPrecision;
}

}  // namespace tarvo
