#pragma once
// The figure a drawing view shows while both buttons are held: a rubber band
// for a zoom rectangle, a crossed box for the whole paper, a small box for
// the previous window. Drawn with a not-xor pen, so drawing it twice erases.
#include "core/model/Colour.h"
#include "core/views/GestureTracker.h"

namespace tarvo {

struct DeviceRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

enum class FeedbackShape { None, CrossedBox, SmallBox, RubberBand };

struct FeedbackFigure {
  FeedbackShape shape = FeedbackShape::None;
  DeviceRect rect;
  friend bool operator==(const FeedbackFigure&, const FeedbackFigure&) = default;
};

inline constexpr Colour kFeedbackColour = Rgb(120, 0, 120);
inline constexpr int kFeedbackPenWidth = 2;
inline constexpr int kCrossedBoxSize = 32;
inline constexpr int kSmallBoxSize = 16;

// The figure for a gesture in the given direction from start to current.
FeedbackFigure FeedbackFor(int direction, DevicePoint start, DevicePoint current);

}  // namespace tarvo
