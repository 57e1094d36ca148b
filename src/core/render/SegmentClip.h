#pragma once
// Clipping of a segment to a window, the same in drawing units (lines) and in
// logical units (chords of the arc walker).
#include "core/model/DrawingWindow.h"

namespace tarvo {

struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

// Clips a line in place; false when nothing of it is drawn. Nearly vertical
// and nearly horizontal lines are clamped to the window; others go through
// ClipChord.
bool ClipSegment(Segment& s, const DrawingWindow& window);

// Rejects a segment wholly beyond one side, then moves one endpoint onto each
// edge in turn (left, right, top, bottom) along the segment. There is no final
// rejection: a segment passing outside a corner keeps its moved endpoints,
// which stay on its own line, and the surface clips the rest.
bool ClipChord(Segment& s, const DrawingWindow& window);

}  // namespace tarvo
