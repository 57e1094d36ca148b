#pragma once
// What a document keeps for printing besides its display properties: the
// print window that all sheets together cover, how the print is divided over
// sheets, and the precision of the printer mapping.
#include <cstdint>

#include "core/model/DrawingWindow.h"

namespace tarvo {

struct PrintSettings {
  DrawingWindow printWindow;
  std::int32_t sheetsAcross = 1, sheetsDown = 1;
  std::int32_t sheetColumn = 0, sheetRow = 0;  // the sheet being printed, counted from 0
  std::int32_t twipsPrecision = 0;             // 1: 1/1440 inch per logical unit, else 0.1 mm
};

}  // namespace tarvo
