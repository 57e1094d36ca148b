#include "core/printing/AnchorPicker.h"

#include <algorithm>

namespace tarvo {
namespace {

struct Centre {
  int x, y;
};

Centre DotCentre(int w, int h, int column, int row) {
  return {w / 6 + kAnchorLabelWidth + column * w / 3, h / 6 + row * h / 3};
}

}  // namespace

AnchorPickerFace FaceOf(int clientWidth, int clientHeight, Anchor chosen) {
  const int w = clientWidth - kAnchorLabelWidth, h = clientHeight;
  AnchorPickerFace face;
  face.sheet = {w / 6 + kAnchorLabelWidth, h / 6, w * 5 / 6 + kAnchorLabelWidth, h * 5 / 6};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Centre c = DotCentre(w, h, column, row);
      face.dots[static_cast<std::size_t>(row * 3 + column)] = {c.x - 2, c.y - 2, c.x + 2, c.y + 2};
    }
  }
  if (chosen.Chosen()) {
    const Centre c = DotCentre(w, h, chosen.column, chosen.row);
    face.mark = PixelBox{c.x - 3, c.y - 3, c.x + 4, c.y + 4};
  }
  return face;
}

Anchor AnchorAt(int px, int py, int clientWidth, int clientHeight) {
  const int w = clientWidth - kAnchorLabelWidth, h = clientHeight;
  if (w <= 0 || h <= 0) return {1, 1};
  // A click on the label's part of the button counts as the nearest column.
  return {std::clamp((px - kAnchorLabelWidth) * 3 / w, 0, 2), std::clamp(py * 3 / h, 0, 2)};
}

}  // namespace tarvo
