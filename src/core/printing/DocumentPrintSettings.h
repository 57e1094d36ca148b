#pragma once
// The print settings one document can hand to another: output magnification,
// sheets across and down, print window, print range mode and precision.
// Pages are not among them.
#include <cstdint>

#include "core/document/CJwDoc.h"
#include "core/model/DrawingWindow.h"

namespace tarvo {

struct DocumentPrintSettings {
  double outZoom = 1;
  std::int32_t sheetsAcross = 1, sheetsDown = 1;
  DrawingWindow printWindow;
  std::int32_t printRect = 2;
  std::int32_t twipsPrecision = 0;
  friend bool operator==(const DocumentPrintSettings&, const DocumentPrintSettings&) = default;
};

DocumentPrintSettings ReadPrintSettings(const CJwDoc& doc);
void WritePrintSettings(CJwDoc& doc, const DocumentPrintSettings& settings);

}  // namespace tarvo
