#include "core/printing/PrintLayout.h"

#include <cmath>

#include "core/render/LogicalUnits.h"

namespace tarvo {

double UsableOutZoom(double outZoom) { return std::isfinite(outZoom) && outZoom > 0 ? outZoom : 1.0; }

DrawingWindow PrintWindowAround(const DrawingWindow& range, PrintableSize printable, double unitsPerMm, double outZoom,
                                int sheetsAcross, int sheetsDown) {
  const double zoom = UsableOutZoom(outZoom);
  const double totalWidth = printable.widthMm * unitsPerMm / zoom * sheetsAcross;
  const double totalHeight = printable.heightMm * unitsPerMm / zoom * sheetsDown;
  const double ox = (totalWidth - (range.xmax - range.xmin)) * 0.5;
  const double oy = (totalHeight - (range.ymax - range.ymin)) * 0.5;
  return {range.xmin - ox, range.ymax + oy, range.xmax + ox, range.ymin - oy};
}

DrawingWindow SheetWindow(const DrawingWindow& printWindow, PrintableSize printable, double unitsPerMm, double outZoom,
                          int column, int row) {
  const double zoom = UsableOutZoom(outZoom);
  const double sw = printable.widthMm * unitsPerMm / zoom;
  const double sh = printable.heightMm * unitsPerMm / zoom;
  const double x0 = printWindow.xmin + column * sw;
  const double y0 = printWindow.ymax - row * sh;
  return {x0, y0, x0 + sw, y0 - sh};
}

PrinterMapping PrinterMappingFor(const DrawingWindow& sheet, double tenthMmPerUnit, double outZoom, bool twips) {
  PrinterMapping p;
  p.scale = tenthMmPerUnit * UsableOutZoom(outZoom) * (twips ? kTwipsPerTenthMm : 1.0);
  p.mapping.mode = twips ? Mapping::Mode::Twips : Mapping::Mode::LoMetric;
  p.mapping.windowOrgX = ToLogical(sheet.xmin * p.scale);
  p.mapping.windowOrgY = ToLogical(sheet.ymax * p.scale);
  return p;
}

}  // namespace tarvo
