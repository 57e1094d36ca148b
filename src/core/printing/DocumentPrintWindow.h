#pragma once
// A document's print window recomputed from its print settings and the
// printer's printable size.
#include "core/document/CJwDoc.h"
#include "core/printing/PrintLayout.h"

namespace tarvo {

// Sets the document's print window and returns it.
DrawingWindow ComputePrintWindow(CJwDoc& doc, PrintableSize printable);

}  // namespace tarvo
