#include "core/printing/PrintSheet.h"

namespace tarvo {

void PrintSheet(RenderContext& context, Surface& surface, const SheetRequest& request, Prompts* prompts) {
  const DrawingWindow sheet = SheetWindow(context.printWindow, request.printable, request.unitsPerMm, context.OutZoom,
                                          context.sheetColumn, context.sheetRow);
  context.SetViewWindow(sheet);
  const PrinterMapping printer =
      PrinterMappingFor(sheet, request.tenthMmPerUnit, context.OutZoom, context.twipsPrecision == 1);
  surface.SetMapping(printer.mapping);
  context.scale = printer.scale;
  context.clipWindow = sheet;
  context.mode = RenderMode::Printer;
  context.Render(surface, nullptr, prompts);
  context.SetViewWindow(context.TakePreviousWindow());
}

}  // namespace tarvo
