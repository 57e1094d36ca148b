#pragma once
// The box around the visible entities of a drawing that the automatic print
// range starts from.
#include "core/model/DrawingSnapshot.h"
#include "core/model/DrawingWindow.h"

namespace tarvo {

// Lines and arcs except auxiliary ones (line type 9), texts (those of a kind
// with pen 7 only when hozyo7Flag is set) and points, on visible layers.
// Coordinates beyond +-100000 are ignored and every bound stops at the
// drawing's frame; with nothing to add the box keeps its start values
// (xmin 999999, ymax -999999, xmax -999999, ymin 999999).
DrawingWindow ComputeExtents(const DrawingSnapshot& drawing);

}  // namespace tarvo
