#pragma once
// The crosshair of a drawing view: one horizontal and one vertical line
// through the cursor across the whole client area, drawn with a not-xor pen.
// This keeps what is on the screen and says what a show or hide changes.
#include <optional>

#include "core/model/Colour.h"
#include "core/views/DevicePoints.h"

namespace tarvo {

inline constexpr Colour kCrosshairColour = Rgb(100, 100, 100);

struct CrosshairChange {
  std::optional<DevicePoint> erased;  // the crosshair removed first
  std::optional<DevicePoint> drawn;   // the crosshair drawn afterwards
  bool startTimer = false;            // timer 1 is (re)started
};

class Crosshair {
 public:
  // Removes the crosshair shown; then, when show is set and the point lies
  // in the client area of width x height (edges included), draws it there.
  CrosshairChange Update(bool show, DevicePoint point, std::int32_t width, std::int32_t height);
  CrosshairChange Hide() { return Update(false, {}, 0, 0); }

  // The crosshair on the screen, if any.
  std::optional<DevicePoint> Shown() const { return shown_; }

 private:
  std::optional<DevicePoint> shown_;
};

// True when the point lies in the client rectangle, its edges included.
bool InsideClient(DevicePoint point, std::int32_t width, std::int32_t height);

}  // namespace tarvo
