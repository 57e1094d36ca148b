#pragma once
// Prints one sheet of a drawing: selects the sheet's window, sets the printer
// mapping and clip window, runs a printer pass and gives the screen its
// window back.
#include "core/platform/Prompts.h"
#include "core/platform/Surface.h"
#include "core/printing/PrintLayout.h"
#include "core/render/RenderContext.h"

namespace tarvo {

struct SheetRequest {
  PrintableSize printable;
  double tenthMmPerUnit = 0;
  double unitsPerMm = 0;
};

void PrintSheet(RenderContext& context, Surface& surface, const SheetRequest& request, Prompts* prompts);

}  // namespace tarvo
