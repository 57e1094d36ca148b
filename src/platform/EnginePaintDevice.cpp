#include "platform/EnginePaintDevice.h"

#include <cmath>
#include <limits>

namespace tarvo {
namespace {

constexpr double kMmPerInch = 25.4;

}  // namespace

EnginePaintDevice::EnginePaintDevice(QSize size, int dpi, std::unique_ptr<QPaintEngine> engine)
    : size_(size), dpi_(dpi), engine_(std::move(engine)) {}

EnginePaintDevice::~EnginePaintDevice() = default;

int EnginePaintDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      return static_cast<int>(std::lround(size_.width() * kMmPerInch / dpi_));
    case PdmHeightMM:
      return static_cast<int>(std::lround(size_.height() * kMmPerInch / dpi_));
    case PdmNumColors:
      return std::numeric_limits<int>::max();
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return dpi_;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
  }
  return 0;
}

}  // namespace tarvo
