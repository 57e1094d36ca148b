#pragma once
// The print window of a document's settings: the range chosen by the print
// range mode (the user's window, the drawing's frame, or the extents of what
// is visible), widened or cut to the size of all sheets at the output
// magnification and centred on it.
#include <functional>

#include "core/model/DrawingWindow.h"
#include "core/printing/PrintLayout.h"

namespace tarvo {

// The print range modes, as the range list of the print bar numbers them.
inline constexpr int kUserRange = 0;
inline constexpr int kFrameRange = 1;
inline constexpr int kAutomaticRange = 2;

struct PrintWindowInputs {
  int printRect = kAutomaticRange;
  DrawingWindow printWindow;  // the current one: the user's range
  DrawingWindow frameRect;
  PrintableSize printable;
  double unitsPerMm = 0;
  double outZoom = 1;
  int sheetsAcross = 1, sheetsDown = 1;
};

// The range the print window is centred on. visibleExtents is asked only in
// the automatic mode; a mode of no known number keeps the user's range.
DrawingWindow PrintRangeOf(const PrintWindowInputs& inputs, const std::function<DrawingWindow()>& visibleExtents);

// The new print window: the range's centre kept, its size that of all sheets.
DrawingWindow ComputePrintWindow(const PrintWindowInputs& inputs, const std::function<DrawingWindow()>& visibleExtents);

}  // namespace tarvo
