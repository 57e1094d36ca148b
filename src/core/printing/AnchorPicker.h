#pragma once
// The anchor picker of the print command bar: a sheet symbol with nine dots,
// one for each point of the print window that can follow the mouse (left,
// centre, right by top, middle, bottom), the chosen one marked red. The left
// 18 pixels of the button lie under its label.
#include <array>
#include <cstdint>
#include <optional>

#include "core/model/Colour.h"

namespace tarvo {

inline constexpr int kAnchorLabelWidth = 18;
inline constexpr Colour kAnchorSheetColour = Rgb(100, 100, 100);
inline constexpr Colour kAnchorMarkColour = Rgb(200, 0, 0);

struct PixelBox {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

struct Anchor {
  int column = -1, row = -1;  // -1: none; 0..2 left/top, centre/middle, right/bottom
  bool Chosen() const { return column >= 0 && row >= 0; }
  friend bool operator==(const Anchor&, const Anchor&) = default;
};

struct AnchorPickerFace {
  PixelBox sheet;                // the hollow rectangle, thin grey pen
  std::array<PixelBox, 9> dots;  // grey, 4 x 4 pixels; index row x 3 + column
  std::optional<PixelBox> mark;  // red with a black outline, 7 x 7 pixels
};

// The face of a button of clientWidth x clientHeight pixels.
AnchorPickerFace FaceOf(int clientWidth, int clientHeight, Anchor chosen);

// The anchor a click at (px, py) of the button's client area chooses.
Anchor AnchorAt(int px, int py, int clientWidth, int clientHeight);

}  // namespace tarvo
