#pragma once
// Arc angles: 32-bit integers in 1/65536 degree.
#include <cstdint>

namespace tarvo {

inline constexpr std::int64_t kAngleFullTurn = 23592960;
inline constexpr std::int64_t kAngleQuarterTurn = 5898240;
inline constexpr std::int64_t kAngleHalfTurn = 11796480;
inline constexpr std::int64_t kAngleThreeQuarterTurn = 17694720;
inline constexpr double kRadiansPerAngleUnit = 2.663161090079496e-7;

}  // namespace tarvo
