#include "core/render/PictureSize.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

std::optional<PictureSize> BoundedPictureSize(double width, double height, PictureLimits limits) {
  if (!std::isfinite(width) || !std::isfinite(height)) return std::nullopt;
  const double w = std::max(1.0, std::round(width));
  const double h = std::max(1.0, std::round(height));
  if (w > limits.side || h > limits.side || w * h > limits.area) return std::nullopt;
  return PictureSize{static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
}

std::optional<PictureSize> FittedPictureSize(double width, double height, PictureLimits limits) {
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return std::nullopt;
  const double shrink =
      std::min({1.0, limits.side / width, limits.side / height, std::sqrt(limits.area / (width * height))});
  const double w = std::clamp(std::floor(width * shrink + 0.5), 1.0, limits.side);
  double h = std::clamp(std::floor(height * shrink + 0.5), 1.0, limits.side);
  if (w * h > limits.area) h = std::max(1.0, std::floor(limits.area / w));
  return PictureSize{static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
}

}  // namespace tarvo
