#include "core/browser/FoundTextView.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

TextMark MarkOfText(const DrawingText& text, const DrawingTables& tables) {
  const double dx = double{text.x2} - text.x1, dy = double{text.y2} - text.y1;
  const double length = std::hypot(dx, dy);
  double height = text.kind >= 1 && text.kind <= kTextKindCount ? tables.textKindHeight[text.kind] : 0;
  if (!(height > 0)) height = length;
  // The unit vectors along the baseline and across it (to the left, where
  // the characters stand); a text without a baseline direction runs along x.
  const double ux = length > 0 ? dx / length : 1, uy = length > 0 ? dy / length : 0;
  const double nx = -uy, ny = ux;
  const double along = length > 0 ? length : height;
  const bool vertical = (text.flags & kTextFlagVertical) != 0;
  const double below = vertical ? -height / 2 : 0, above = vertical ? height / 2 : height;
  TextMark mark;
  const double corners[4][2] = {{0, below}, {along, below}, {along, above}, {0, above}};
  for (int i = 0; i < 4; ++i) {
    mark.x[i] = text.x1 + ux * corners[i][0] + nx * corners[i][1];
    mark.y[i] = text.y1 + uy * corners[i][0] + ny * corners[i][1];
  }
  return mark;
}

DrawingWindow WindowAroundMark(const TextMark& mark, const DrawingWindow& frame) {
  const auto [xmin, xmax] = std::minmax_element(mark.x.begin(), mark.x.end());
  const auto [ymin, ymax] = std::minmax_element(mark.y.begin(), mark.y.end());
  const double frameSide = std::max(frame.xmax - frame.xmin, frame.ymax - frame.ymin);
  const double side =
      std::max({(*xmax - *xmin) * kFoundTextMargin, (*ymax - *ymin) * kFoundTextMargin, frameSide / 10, 1.0});
  const double cx = (*xmin + *xmax) / 2, cy = (*ymin + *ymax) / 2;
  return {cx - side / 2, cy + side / 2, cx + side / 2, cy - side / 2};
}

void ShowFoundText(CJwDoc& document, const DrawingText& text) {
  if (!document.IsLoaded()) return;
  const TextMark mark = MarkOfText(text, document.Drawing().Tables());
  const DrawingWindow window = WindowAroundMark(mark, document.Drawing().FrameRect());
  // A text whose coordinates are not finite stands nowhere to zoom to.
  if (!HasArea(window)) return;
  document.ViewWindows().SetViewWindow(window);
  document.MarkFoundText(mark);
}

}  // namespace tarvo
