#pragma once
// The update rule of the in-place frame's buttons: its standard bar (cut,
// copy, paste, about, help) and its two layer bars.
#include "core/document/CJwDoc.h"

namespace tarvo {

// Copy needs a drawing; cut, paste and help have nothing to act on in a
// viewer and stay disabled, as in the main frame; unknown ids are disabled.
CommandState InPlaceCommandState(const CJwDoc& document, int commandId);

}  // namespace tarvo
