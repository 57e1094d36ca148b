#pragma once
// A drawing printed whole on one sheet of its own paper: what render --mode
// print and the thumbnails draw.
#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/Surface.h"
#include "core/printing/PrintLayout.h"

namespace tarvo::cli {

// The paper of the drawing in millimetres, landscape; a drawing without a
// paper size (a symbol, or codes that name none) gets its frame at 1 unit per mm.
PrintableSize PaperOf(const CJwDoc& doc);

// Prints the drawing's frame onto one sheet of paper (its output magnification
// applies) on a surface whose metric mappings measure that paper.
void DrawPrintedSheet(CJwDoc& doc, Surface& surface, PrintableSize paper, Prompts* prompts);

}  // namespace tarvo::cli
