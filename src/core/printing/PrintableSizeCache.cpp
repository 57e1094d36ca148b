#include "core/printing/PrintableSizeCache.h"

#include <cmath>

namespace tarvo {
namespace {

int WholeMm(double mm) { return std::isfinite(mm) && mm >= 1 && mm < 1e6 ? static_cast<int>(mm) : 0; }

}  // namespace

PrintableSize WholeMillimetres(const PrintableAreaMm& area) {
  return {static_cast<double>(WholeMm(area.width)), static_cast<double>(WholeMm(area.height))};
}

PrintableSize PrintableSizeCache::GetPrintableSize() {
  if (widthMm_ == 0) return RefreshPrintableSize();
  return {static_cast<double>(widthMm_), static_cast<double>(heightMm_)};
}

PrintableSize PrintableSizeCache::RefreshPrintableSize() {
  const auto area = printer_.PrintableArea();
  const PrintableSize size = area ? WholeMillimetres(*area) : PrintableSize{};
  widthMm_ = static_cast<int>(size.widthMm);
  heightMm_ = static_cast<int>(size.heightMm);
  return size;
}

}  // namespace tarvo
