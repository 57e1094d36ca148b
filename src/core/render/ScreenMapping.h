#pragma once
// How a drawing window fits its view window into a client area: the scale
// (the smaller of the two axis ratios, so the view is undistorted and as large
// as fits), the clip window (the view window widened to the client's aspect),
// the isotropic, y-up mapping that centres the view, and the client area in
// logical units. The desktop view and the command-line renderer share it.
#include <cstdint>

#include "core/model/DisplayState.h"
#include "core/model/DrawingSnapshot.h"
#include "core/model/DrawingWindow.h"
#include "core/platform/Surface.h"
#include "core/render/RenderRequest.h"

namespace tarvo {

struct ScreenMapping {
  // False when nothing can be shown: an empty client area, a view window
  // without positive finite width and height, or a zoom so deep that the view
  // window's logical coordinates leave the 32-bit range.
  bool drawable = false;
  double scale = 0;  // logical units (pixels) per drawing unit
  DrawingWindow clipWindow;
  Mapping mapping;
  // The view window's bounds in logical units: trunc(xmin x scale), ...
  std::int32_t x0 = 0, x1 = 0, y1 = 0, y0 = 0;
  ClientRect clientRect;  // the client area (0, 0, width, height) in logical units
};

ScreenMapping ComputeScreenMapping(const DrawingWindow& view, std::int32_t clientWidth, std::int32_t clientHeight);

// A screen pass of the snapshot with this mapping: its scale, its client
// rectangle, and the clip window reaching two pixels past the client area, so
// that lines cut at the window's edge still reach the last pixel.
RenderRequest MakeScreenRequest(DrawingSnapshot source, const ScreenMapping& mapping);

}  // namespace tarvo
