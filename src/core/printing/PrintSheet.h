#pragma once
// Prints one sheet of a drawing: the sheet's part of the print window, the
// printer mapping on the surface and a printer pass of its own, clipped to the
// sheet. The document the snapshot came from is left as it was.
#include "core/model/DrawingSnapshot.h"
#include "core/model/PrintSettings.h"
#include "core/platform/Prompts.h"
#include "core/platform/Surface.h"
#include "core/printing/PrintLayout.h"

namespace tarvo {

struct SheetRequest {
  PrintableSize printable;
  double tenthMmPerUnit = 0;
  double unitsPerMm = 0;
};

// Prints sheet (sheetColumn, sheetRow) of the settings' print window.
void PrintSheet(DrawingSnapshot source, const PrintSettings& settings, Surface& surface, const SheetRequest& request,
                Prompts* prompts);

}  // namespace tarvo
