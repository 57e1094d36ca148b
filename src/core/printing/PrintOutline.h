#pragma once
// The outline of the print window on a drawing view: the rectangle in the
// view's logical units with the divisions between the sheets, and the window
// the outline stands for while the user places it with the mouse.
#include <cstdint>
#include <vector>

#include "core/model/Colour.h"
#include "core/model/DrawingWindow.h"
#include "core/printing/AnchorPicker.h"
#include "core/printing/PrintLayout.h"
#include "core/render/ScreenMapping.h"
#include "core/views/DevicePoints.h"

namespace tarvo {

inline constexpr Colour kOutlineColour = Rgb(0, 100, 200);
inline constexpr int kOutlinePenWidth = 3;
inline constexpr Colour kDivisionColour = Rgb(0, 200, 200);
inline constexpr int kDivisionPenWidth = 2;

struct LogicalLine {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const LogicalLine&, const LogicalLine&) = default;
};

// Drawn with a not-xor pen, so that drawing it twice restores the picture.
struct OutlineFigure {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // logical, y up
  std::vector<LogicalLine> divisions;                     // vertical ones first
  friend bool operator==(const OutlineFigure&, const OutlineFigure&) = default;
};

// The outline as the bar keeps it: the window in drawing units divided into
// across x down sheets. The view turns it into a figure at the scale it paints
// with, so that the outline follows every zoom, pan and resize.
struct OutlineWindow {
  DrawingWindow window;
  int across = 1, down = 1;
  friend bool operator==(const OutlineWindow&, const OutlineWindow&) = default;
};

// The outline at the view's scale.
OutlineFigure OutlineOf(const OutlineWindow& outline, double scale);

struct PickedWindowInputs {
  PrintableSize printable;
  double unitsPerMm = 0;
  double outZoom = 1;
  int across = 1, down = 1;
  Anchor anchor;
};

// The print window placed with its anchor point at the mouse (client pixels).
DrawingWindow PickedWindow(const ScreenMapping& view, DevicePoint mouse, const PickedWindowInputs& inputs);

}  // namespace tarvo
