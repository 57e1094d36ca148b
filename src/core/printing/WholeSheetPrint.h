#pragma once
// A drawing printed whole on one sheet of its own paper, by the print job of
// the desktop and of tarvo-cli print: what render --mode print and the
// thumbnails draw.
#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/Surface.h"
#include "core/printing/PrintLayout.h"

namespace tarvo {

// The paper of the drawing in millimetres, landscape; a drawing without a
// paper size (a symbol, or codes that name none) gets its frame at 1 unit per mm.
PrintableSize PaperOf(const CJwDoc& doc);

// Prints the drawing's frame, centred, onto one sheet of its paper (its output
// magnification applies) in 0.1 mm, in the layer states in effect, on a
// surface whose metric mappings measure that paper. The drawing's print
// settings are those of that print afterwards.
void PrintWholeSheet(CJwDoc& doc, Surface& surface, Prompts* prompts);

}  // namespace tarvo
