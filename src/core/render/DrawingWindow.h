#pragma once
// A rectangle in drawing units, in the order every window of a drawing uses.

namespace tarvo {

struct DrawingWindow {
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  friend bool operator==(const DrawingWindow&, const DrawingWindow&) = default;
};

}  // namespace tarvo
