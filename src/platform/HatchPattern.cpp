#include "platform/HatchPattern.h"

namespace tarvo {
namespace {

// The first multiple of the spacing at or above value.
int AlignUp(int value) {
  const int rest = value & (kHatchSpacing - 1);
  return rest == 0 ? value : value + (kHatchSpacing - rest);
}

}  // namespace

QList<QLineF> HatchLines(unsigned families, const QRect& bounds) {
  QList<QLineF> lines;
  const int left = bounds.left() - 1;
  const int right = bounds.right() + 1;
  const int top = bounds.top() - 1;
  const int bottom = bounds.bottom() + 1;
  constexpr double kCentre = 0.5;
  if (families & kHatchRows) {
    for (int y = AlignUp(top); y <= bottom; y += kHatchSpacing)
      lines.append(QLineF(left, y + kCentre, right, y + kCentre));
  }
  if (families & kHatchColumns) {
    for (int x = AlignUp(left); x <= right; x += kHatchSpacing)
      lines.append(QLineF(x + kCentre, top, x + kCentre, bottom));
  }
  // Falling diagonals hold x - y = c, rising ones x + y = c, c a multiple of the spacing.
  if (families & kHatchFallingDiagonals) {
    for (int c = AlignUp(left - bottom); c <= right - top; c += kHatchSpacing) {
      lines.append(QLineF(top + c + kCentre, top + kCentre, bottom + c + kCentre, bottom + kCentre));
    }
  }
  if (families & kHatchRisingDiagonals) {
    for (int c = AlignUp(left + top); c <= right + bottom; c += kHatchSpacing) {
      lines.append(QLineF(c - top + kCentre, top + kCentre, c - bottom + kCentre, bottom + kCentre));
    }
  }
  return lines;
}

}  // namespace tarvo
