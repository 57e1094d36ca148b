#pragma once
// A rectangle in drawing units, in the order every window of a drawing uses.

#include <cmath>

namespace tarvo {

struct DrawingWindow {
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  friend bool operator==(const DrawingWindow&, const DrawingWindow&) = default;
};

// True when the window spans a positive, finite width and height.
inline bool HasArea(const DrawingWindow& w) {
  return std::isfinite(w.xmax - w.xmin) && std::isfinite(w.ymax - w.ymin) && w.xmax > w.xmin && w.ymax > w.ymin;
}

}  // namespace tarvo
