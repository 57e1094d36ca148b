#include "core/printing/PrintSettingsChange.h"

#include "core/printing/DocumentPrintSettings.h"

namespace tarvo {

void ChangePrintSettings(CJwDoc& doc, const PrintSettingsChange& change) {
  DocumentPrintSettings s = ReadPrintSettings(doc);
  s.outZoom = change.outZoom.value_or(s.outZoom);
  s.sheetsAcross = change.sheetsAcross.value_or(s.sheetsAcross);
  s.sheetsDown = change.sheetsDown.value_or(s.sheetsDown);
  s.printRect = change.printRect.value_or(s.printRect);
  s.twipsPrecision = change.twipsPrecision.value_or(s.twipsPrecision);
  WritePrintSettings(doc, s);
}

}  // namespace tarvo
