#include "core/printing/DocumentPrintSettings.h"

namespace tarvo {

DocumentPrintSettings ReadPrintSettings(const CJwDoc& doc) {
  const PrintSettings& p = doc.Printing();
  return {doc.Display().OutZoom, p.sheetsAcross,          p.sheetsDown,
          p.printWindow,         doc.Display().PrintRect, p.twipsPrecision};
}

void WritePrintSettings(CJwDoc& doc, const DocumentPrintSettings& s) {
  PrintSettings& p = doc.Printing();
  doc.Display().OutZoom = s.outZoom;
  doc.Display().PrintRect = s.printRect;
  p.sheetsAcross = s.sheetsAcross;
  p.sheetsDown = s.sheetsDown;
  p.printWindow = s.printWindow;
  p.twipsPrecision = s.twipsPrecision;
}

}  // namespace tarvo
