#pragma once
// The print settings a command puts in place of a drawing's own: output
// magnification, sheets across and down, print range and precision.
#include <optional>

#include "core/document/CJwDoc.h"

namespace tarvo {

struct PrintSettingsChange {
  std::optional<double> outZoom;  // a factor: 1.5 for 150 %
  std::optional<int> sheetsAcross, sheetsDown;
  std::optional<int> printRect;       // the print range mode
  std::optional<int> twipsPrecision;  // 1 for 1/1440 inch, 0 for 0.1 mm
};

// Replaces the drawing's settings that the change gives; the others stay.
void ChangePrintSettings(CJwDoc& doc, const PrintSettingsChange& change);

}  // namespace tarvo
