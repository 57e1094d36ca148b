#pragma once
// The largest pictures the program makes of a drawing (a PNG, a PDF or SVG
// page, the clipboard's picture), whatever view window, paper or zoom a file
// stores: a raster picture holds four bytes a pixel, and a vector page gets
// a raster shadow for its fills. Sizes are worked out in floating point and
// checked before they become integers.
#include <cstdint>
#include <optional>

namespace tarvo {

struct PictureSize {
  std::int32_t width = 0, height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

struct PictureLimits {
  double side;  // device units on either side
  double area;  // device units in all
};

// 64 million pixels: 256 MB of image; an A0 sheet at 150 dots an inch takes 35.
inline constexpr PictureLimits kRasterPictureLimits{20000, 64e6};
// A PDF or SVG page: an A0 sheet at 300 dots an inch takes 140 million units.
inline constexpr PictureLimits kVectorPictureLimits{20000, 400e6};

// A picture width x height device units large, rounded to whole units and at
// least one each way; nothing when a side is not a finite number or the
// picture exceeds the limits.
std::optional<PictureSize> BoundedPictureSize(double width, double height, PictureLimits limits);

// The largest picture of the proportions of width x height within the limits
// (the clipboard shrinks a picture rather than refusing it); nothing when a
// side is not a positive finite number.
std::optional<PictureSize> FittedPictureSize(double width, double height, PictureLimits limits);

}  // namespace tarvo
