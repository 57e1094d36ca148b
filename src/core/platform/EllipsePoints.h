#pragma once
// Ellipses as chords, for surfaces that draw their shapes as lines: points of
// the ellipse inscribed in a box of logical units, so close together that the
// curve lies within half a unit of its chords (at most kMostPointsPerTurn a
// turn), rounded to whole units, none the same as the one before.
#include <cstdint>
#include <vector>

#include "core/platform/Surface.h"

namespace tarvo {

inline constexpr int kMostPointsPerTurn = 1024;

// The whole outline, from and back to its point on the +x ray.
std::vector<LogicalPoint> EllipsePoints(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

// Counter-clockwise (y up) from the ray from the centre through start to the
// ray through end; equal rays give the whole outline from start's ray.
std::vector<LogicalPoint> ArcPoints(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                    LogicalPoint start, LogicalPoint end);

}  // namespace tarvo
