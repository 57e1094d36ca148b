#include "core/printing/PrintRange.h"

namespace tarvo {

DrawingWindow PrintRangeOf(const PrintWindowInputs& inputs, const std::function<DrawingWindow()>& visibleExtents) {
  switch (inputs.printRect) {
    case kFrameRange:
      return inputs.frameRect;
    case kAutomaticRange:
      return visibleExtents();
    default:
      return inputs.printWindow;
  }
}

DrawingWindow ComputePrintWindow(const PrintWindowInputs& inputs,
                                 const std::function<DrawingWindow()>& visibleExtents) {
  return PrintWindowAround(PrintRangeOf(inputs, visibleExtents), inputs.printable, inputs.unitsPerMm, inputs.outZoom,
                           inputs.sheetsAcross, inputs.sheetsDown);
}

}  // namespace tarvo
