#include "core/views/DevicePoints.h"

#include <cmath>

#include "core/platform/MappingTransform.h"
#include "core/render/LogicalUnits.h"

namespace tarvo {
namespace {

// Isotropic mappings compare physical lengths; the screen's pixels are square.
constexpr double kScreenDpi = 96.0;

}  // namespace

DevicePoint DeviceToLogical(const Mapping& mapping, DevicePoint device) {
  const AxisTransform t = ComputeMappingTransform(mapping, kScreenDpi, kScreenDpi);
  return {ToLogical(std::round(t.LogicalX(device.x))), ToLogical(std::round(t.LogicalY(device.y)))};
}

DrawingPoint DeviceToDrawing(const ScreenMapping& mapping, DevicePoint device) {
  const DevicePoint logical = DeviceToLogical(mapping.mapping, device);
  return {logical.x / mapping.scale, logical.y / mapping.scale};
}

DrawingWindow DeviceRectToDrawing(const ScreenMapping& mapping, std::int32_t left, std::int32_t top, std::int32_t right,
                                  std::int32_t bottom) {
  const DrawingPoint a = DeviceToDrawing(mapping, {left, top});
  const DrawingPoint b = DeviceToDrawing(mapping, {right, bottom});
  return {a.x, a.y, b.x, b.y};
}

}  // namespace tarvo
