#include "core/printing/PrintableSizeCache.h"

#include <cmath>

namespace tarvo {
namespace {

// Whole millimetres, truncated; what is not a positive finite length is 0.
int WholeMm(double mm) { return std::isfinite(mm) && mm >= 1 && mm < 1e6 ? static_cast<int>(mm) : 0; }

}  // namespace

PrintableSize PrintableSizeCache::GetPrintableSize() {
  if (widthMm_ == 0) return RefreshPrintableSize();
  return {static_cast<double>(widthMm_), static_cast<double>(heightMm_)};
}

PrintableSize PrintableSizeCache::RefreshPrintableSize() {
  const auto area = printer_.PrintableArea();
  widthMm_ = area ? WholeMm(area->width) : 0;
  heightMm_ = area ? WholeMm(area->height) : 0;
  return {static_cast<double>(widthMm_), static_cast<double>(heightMm_)};
}

}  // namespace tarvo
