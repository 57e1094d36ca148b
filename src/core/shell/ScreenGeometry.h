#pragma once
// Points and rectangles in screen pixels, as the frames' rules use them.

namespace tarvo {

struct ScreenPoint {
  int x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool Contains(ScreenPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace tarvo
