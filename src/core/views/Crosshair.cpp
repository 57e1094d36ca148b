#include "core/views/Crosshair.h"

namespace tarvo {

bool InsideClient(DevicePoint point, std::int32_t width, std::int32_t height) {
  return point.x >= 0 && point.y >= 0 && point.x <= width && point.y <= height;
}

CrosshairChange Crosshair::Update(bool show, DevicePoint point, std::int32_t width, std::int32_t height) {
  CrosshairChange change;
  change.erased = shown_;
  shown_.reset();
  if (show && InsideClient(point, width, height)) {
    shown_ = point;
    change.drawn = point;
    change.startTimer = true;
  }
  return change;
}

}  // namespace tarvo
