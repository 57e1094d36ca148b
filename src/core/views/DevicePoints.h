#pragma once
// Device pixels of a drawing view back in logical and drawing units, under
// the view's screen mapping.
#include <cstdint>

#include "core/model/DrawingWindow.h"
#include "core/platform/Surface.h"
#include "core/render/ScreenMapping.h"

namespace tarvo {

struct DevicePoint {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

struct DrawingPoint {
  double x = 0, y = 0;
};

// A device point in logical units, rounded to the nearest unit as a device
// context converts it.
DevicePoint DeviceToLogical(const Mapping& mapping, DevicePoint device);
// Logical coordinates divided by the scale.
DrawingPoint DeviceToDrawing(const ScreenMapping& mapping, DevicePoint device);

// A device rectangle in drawing units: xmin from left, ymax from top, xmax
// from right, ymin from bottom.
DrawingWindow DeviceRectToDrawing(const ScreenMapping& mapping, std::int32_t left, std::int32_t top, std::int32_t right,
                                  std::int32_t bottom);

}  // namespace tarvo
