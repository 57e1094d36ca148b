#pragma once
// Where a drawing view shows its last picture while the pass of a newer
// window draws: the picture drawn at one screen mapping, moved and scaled so
// that each drawing point in it lies where the newer mapping puts it. A zoom,
// a pan or a resize thus shows at once, over the background colour where the
// picture does not reach, until the newer pass's own picture replaces it. The
// picture always moves from the mapping it was drawn at, so presses in a row
// never scale a scaled copy.
#include <cstdint>
#include <optional>

#include "core/render/ScreenMapping.h"

namespace tarvo {

// A rectangle in device pixels, in the coordinates of a raster painter: a
// pixel (x, y) covers x..x+1, y..y+1.
struct PixelRect {
  double left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The part of a picture to show and where: source in the picture's pixels,
// target in the client area's.
struct PicturePlacement {
  PixelRect source;
  PixelRect target;
};

struct PictureMove {
  // A point at device position p of the picture lies at p x scale + offset
  // under the newer mapping, on each axis.
  double scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;

  // The same mapping: the picture is shown pixel for pixel where it is.
  bool IsIdentity() const { return scaleX == 1 && scaleY == 1 && offsetX == 0 && offsetY == 0; }

  // The part of a picture of pictureWidth x pictureHeight pixels that lands
  // in a client area of clientWidth x clientHeight, and where it lands;
  // nothing when none of it does. A pixel is taken for the point at its
  // centre, so that a point keeps its place however far the picture is
  // scaled.
  std::optional<PicturePlacement> Place(std::int32_t pictureWidth, std::int32_t pictureHeight, std::int32_t clientWidth,
                                        std::int32_t clientHeight) const;
};

// The move of a picture drawn at drawnAt to the mapping shownAt; both are
// drawable mappings.
PictureMove PictureMoveBetween(const ScreenMapping& drawnAt, const ScreenMapping& shownAt);

}  // namespace tarvo
