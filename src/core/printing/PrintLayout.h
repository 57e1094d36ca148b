#pragma once
// Where a drawing lands on paper: the print window (the part of the drawing
// that all sheets together cover, at the output magnification, centred on
// the print range), the window of one sheet, and the printer mapping that
// puts a sheet's upper left corner on the printable area's.
#include <cstdint>

#include "core/model/DrawingWindow.h"
#include "core/platform/Surface.h"

namespace tarvo {

struct PrintableSize {
  double widthMm = 0, heightMm = 0;
};

// An output magnification that is not a positive finite factor (a property
// set stored with 0 %) is taken as 1.0, so that sheet sizes stay finite.
double UsableOutZoom(double outZoom);

// The sheets' total size at outZoom, centred on range; a range larger than the
// paper is cut at the sheet edges, never scaled down.
DrawingWindow PrintWindowAround(const DrawingWindow& range, PrintableSize printable, double unitsPerMm, double outZoom,
                                int sheetsAcross, int sheetsDown);

// The part of printWindow that sheet (column, row) prints; sheets run across
// first, then down.
DrawingWindow SheetWindow(const DrawingWindow& printWindow, PrintableSize printable, double unitsPerMm, double outZoom,
                          int column, int row);

struct PrinterMapping {
  double scale = 0;  // logical units per drawing unit
  Mapping mapping;
};

// 0.1 mm per logical unit, or 1/1440 inch with twips, y up, the window origin
// at the sheet's upper left corner (truncated toward zero).
PrinterMapping PrinterMappingFor(const DrawingWindow& sheet, double tenthMmPerUnit, double outZoom, bool twips);

// The factor a twips mapping multiplies the scale and the pen widths by.
inline constexpr double kTwipsPerTenthMm = 5.669291624;

}  // namespace tarvo
