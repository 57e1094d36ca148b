#include "core/views/PictureMove.h"

#include <algorithm>
#include <cmath>

#include "core/platform/MappingTransform.h"

namespace tarvo {
namespace {

// Isotropic mappings compare physical lengths; the screen's pixels are square.
constexpr double kScreenDpi = 96.0;

// One axis of the move from device = d x a + b to device = d x c + e, for a
// drawing coordinate d: p -> (p - b) x c / a + e.
void MoveAxis(double a, double b, double c, double e, double& scale, double& offset) {
  scale = c / a;
  offset = e - b * scale;
}

// The move of a raster coordinate: the pixel drawn for device position p
// covers p..p+1, so a raster coordinate is a device position plus half a
// pixel.
double MapRaster(double x, double scale, double offset) { return (x - 0.5) * scale + offset + 0.5; }
double UnmapRaster(double x, double scale, double offset) { return (x - 0.5 - offset) / scale + 0.5; }

}  // namespace

PictureMove PictureMoveBetween(const ScreenMapping& drawnAt, const ScreenMapping& shownAt) {
  // A drawing coordinate d is drawn at logical d x scale, then through the mapping's transform.
  const AxisTransform from = ComputeMappingTransform(drawnAt.mapping, kScreenDpi, kScreenDpi);
  const AxisTransform to = ComputeMappingTransform(shownAt.mapping, kScreenDpi, kScreenDpi);
  PictureMove move;
  MoveAxis(from.scaleX * drawnAt.scale, from.offsetX, to.scaleX * shownAt.scale, to.offsetX, move.scaleX, move.offsetX);
  MoveAxis(from.scaleY * drawnAt.scale, from.offsetY, to.scaleY * shownAt.scale, to.offsetY, move.scaleY, move.offsetY);
  return move;
}

std::optional<PicturePlacement> PictureMove::Place(std::int32_t pictureWidth, std::int32_t pictureHeight,
                                                   std::int32_t clientWidth, std::int32_t clientHeight) const {
  if (!(scaleX > 0 && scaleY > 0 && std::isfinite(offsetX) && std::isfinite(offsetY))) return std::nullopt;
  // The whole picture moved, cut to the client area; the source is what lands there.
  PixelRect target{MapRaster(0, scaleX, offsetX), MapRaster(0, scaleY, offsetY),
                   MapRaster(pictureWidth, scaleX, offsetX), MapRaster(pictureHeight, scaleY, offsetY)};
  target.left = std::max(target.left, 0.0);
  target.top = std::max(target.top, 0.0);
  target.right = std::min(target.right, static_cast<double>(clientWidth));
  target.bottom = std::min(target.bottom, static_cast<double>(clientHeight));
  if (!(target.left < target.right && target.top < target.bottom)) return std::nullopt;
  // Kept inside the picture against the rounding of the way back.
  const auto within = [](double v, std::int32_t size) { return std::clamp(v, 0.0, static_cast<double>(size)); };
  const PixelRect source{within(UnmapRaster(target.left, scaleX, offsetX), pictureWidth),
                         within(UnmapRaster(target.top, scaleY, offsetY), pictureHeight),
                         within(UnmapRaster(target.right, scaleX, offsetX), pictureWidth),
                         within(UnmapRaster(target.bottom, scaleY, offsetY), pictureHeight)};
  return PicturePlacement{source, target};
}

}  // namespace tarvo
