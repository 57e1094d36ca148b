#include "core/printing/PrintSheet.h"

#include "core/render/RenderPass.h"

namespace tarvo {

void PrintSheet(DrawingSnapshot source, const PrintSettings& settings, Surface& surface, const SheetRequest& request,
                Prompts* prompts) {
  const double outZoom = source.display.OutZoom;
  const DrawingWindow sheet = SheetWindow(settings.printWindow, request.printable, request.unitsPerMm, outZoom,
                                          settings.sheetColumn, settings.sheetRow);
  const bool twips = settings.twipsPrecision == 1;
  const PrinterMapping printer = PrinterMappingFor(sheet, request.tenthMmPerUnit, outZoom, twips);
  surface.SetMapping(printer.mapping);
  const RenderRequest pass =
      MakeRenderRequest(std::move(source), RenderMode::Printer, printer.scale, sheet, settings.twipsPrecision);
  Render(pass, surface, nullptr, prompts);
}

}  // namespace tarvo
