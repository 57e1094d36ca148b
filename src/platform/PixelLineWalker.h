#pragma once
// The pixels of a one-pixel line as GDI draws it: from the first point towards
// the last, leaving the last point out. Only the steps that land inside the
// image are visited, however far the points lie outside it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tarvo {

namespace pixel_line_detail {

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace pixel_line_detail

// Coordinates of either point may lie anywhere within +-2^29; callers clip
// longer segments first. visit(x, y, step) receives step numbers counted from
// the first point, so that styled lines keep their pattern phase. Returns the
// number of steps of the whole line (its length in pixels, the last left out).
template <typename Visit>
std::int64_t WalkPixelLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                           Visit&& visit) {
  using namespace pixel_line_detail;
  const bool alongX = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
  const std::int64_t major0 = alongX ? x0 : y0;
  const std::int64_t minor0 = alongX ? y0 : x0;
  const std::int64_t majorDelta = alongX ? x1 - x0 : y1 - y0;
  const std::int64_t minorDelta = alongX ? y1 - y0 : x1 - x0;
  const std::int64_t majorSize = alongX ? width : height;
  const std::int64_t minorSize = alongX ? height : width;
  const std::int64_t steps = std::llabs(majorDelta);
  if (steps == 0 || width <= 0 || height <= 0) return steps;
  const std::int64_t majorSign = majorDelta > 0 ? 1 : -1;
  const std::int64_t minorSign = minorDelta >= 0 ? 1 : -1;
  const std::int64_t m = std::llabs(minorDelta);
  const std::int64_t twiceSteps = 2 * steps;

  // The minor offset of step i is q(i) = floor((2 i m + steps) / (2 steps)),
  // the exact position rounded half up.
  std::int64_t first = 0;
  std::int64_t last = steps - 1;
  const auto inside = [&](std::int64_t x, std::int64_t y) { return x >= 0 && y >= 0 && x < width && y < height; };
  if (!inside(x0, y0) || !inside(x1, y1)) {
    // Major axis: major0 + majorSign * i in [0, majorSize).
    if (majorSign > 0) {
      first = std::max(first, -major0);
      last = std::min(last, majorSize - 1 - major0);
    } else {
      first = std::max(first, major0 - (majorSize - 1));
      last = std::min(last, major0);
    }
    // Minor axis: q(i) in [qLow, qHigh].
    const std::int64_t qLow = minorSign > 0 ? -minor0 : minor0 - (minorSize - 1);
    const std::int64_t qHigh = minorSign > 0 ? minorSize - 1 - minor0 : minor0;
    if (m == 0) {
      if (qLow > 0 || qHigh < 0) return steps;
    } else {
      first = std::max(first, CeilDiv(twiceSteps * qLow - steps, 2 * m));
      last = std::min(last, CeilDiv(twiceSteps * (qHigh + 1) - steps, 2 * m) - 1);
    }
    if (first > last) return steps;
  }

  const std::int64_t numerator = 2 * first * m + steps;
  const std::int64_t q = FloorDiv(numerator, twiceSteps);
  // One loop per major axis, so that the axis test stays out of the pixel loop.
  const auto walk = [&]<bool kAlongX>() {
    std::int64_t rest = numerator - q * twiceSteps;
    int major = static_cast<int>(major0 + majorSign * first);
    int minor = static_cast<int>(minor0 + minorSign * q);
    const int majorStep = static_cast<int>(majorSign);
    const int minorStep = static_cast<int>(minorSign);
    for (std::int64_t i = first; i <= last; ++i) {
      if constexpr (kAlongX) {
        visit(major, minor, i);
      } else {
        visit(minor, major, i);
      }
      major += majorStep;
      rest += 2 * m;
      if (rest >= twiceSteps) {
        rest -= twiceSteps;
        minor += minorStep;
      }
    }
  };
  if (alongX) {
    walk.template operator()<true>();
  } else {
    walk.template operator()<false>();
  }
  return steps;
}

}  // namespace tarvo
