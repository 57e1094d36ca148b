#pragma once
// The hatched brushes: families of one-pixel lines every 8 device pixels,
// aligned to the device origin as GDI's 8 x 8 hatch patterns are. Raster fills
// test pixels; vector fills draw the same lines.
#include <QLineF>
#include <QList>
#include <QRect>
#include <cstdint>

#include "core/platform/Surface.h"

namespace tarvo {

inline constexpr int kHatchSpacing = 8;

enum HatchFamily : unsigned {
  kHatchRows = 1,              // horizontal lines
  kHatchColumns = 2,           // vertical lines
  kHatchFallingDiagonals = 4,  // "\" from upper left to lower right on the device
  kHatchRisingDiagonals = 8,   // "/" from lower left to upper right on the device
};

constexpr unsigned HatchFamilies(HatchStyle style) {
  switch (style) {
    case HatchStyle::Horizontal:
      return kHatchRows;
    case HatchStyle::Vertical:
      return kHatchColumns;
    case HatchStyle::ForwardDiagonal:
      return kHatchFallingDiagonals;
    case HatchStyle::BackwardDiagonal:
      return kHatchRisingDiagonals;
    case HatchStyle::Cross:
      return kHatchRows | kHatchColumns;
    case HatchStyle::DiagonalCross:
      return kHatchFallingDiagonals | kHatchRisingDiagonals;
  }
  return kHatchRows;
}

// True when device pixel (x, y) lies on a line of the families.
constexpr bool HatchCoversPixel(unsigned families, std::int64_t x, std::int64_t y) {
  constexpr std::int64_t kMask = kHatchSpacing - 1;
  return ((families & kHatchRows) && (y & kMask) == 0) || ((families & kHatchColumns) && (x & kMask) == 0) ||
         ((families & kHatchFallingDiagonals) && ((x - y) & kMask) == 0) ||
         ((families & kHatchRisingDiagonals) && ((x + y) & kMask) == 0);
}

// The lines of the families through the centres of the pixels they cover,
// reaching across bounds (device pixels); the caller clips them to the area.
QList<QLineF> HatchLines(unsigned families, const QRect& bounds);

}  // namespace tarvo
