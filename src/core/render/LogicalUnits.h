#pragma once
// From drawing units to the integer logical units a surface takes, without
// letting broken values through: a coordinate that is not finite marks a
// damaged record, which is not drawn; any finite one is clipped in double
// precision before it becomes logical units, however far away it lies, and
// every conversion saturates instead of overflowing.
#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvo {

inline bool IsUsableCoordinate(double v) { return std::isfinite(v); }

// Truncates toward zero into the int32 range; NaN gives 0.
inline std::int32_t ToLogical(double v) {
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  if (std::isnan(v)) return 0;
  if (v >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (v <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

inline std::int32_t Saturate(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

}  // namespace tarvo
