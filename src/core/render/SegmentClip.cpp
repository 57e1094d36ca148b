#include "core/render/SegmentClip.h"

#include <algorithm>
#include <cmath>

namespace tarvo {
namespace {

constexpr double kAxisTolerance = 1e-7;

// Moves the endpoint (x, y) along the segment towards the other endpoint
// (ox, oy) onto the vertical line at edge. An earlier move can make both
// endpoints share their x; the segment then has no direction to move along
// and the endpoint stays.
void MoveToVertical(double& x, double& y, double ox, double oy, double edge) {
  if (ox == x) return;
  y += (edge - x) * (oy - y) / (ox - x);
  x = edge;
}

void MoveToHorizontal(double& x, double& y, double ox, double oy, double edge) {
  if (oy == y) return;
  x += (edge - y) * (ox - x) / (oy - y);
  y = edge;
}

}  // namespace

bool ClipSegment(Segment& s, const DrawingWindow& w) {
  if (std::abs(s.x2 - s.x1) < kAxisTolerance) {
    if (s.x1 < w.xmin || s.x1 > w.xmax) return false;
    if ((s.y1 > w.ymax && s.y2 > w.ymax) || (s.y1 < w.ymin && s.y2 < w.ymin)) return false;
    s.y1 = std::clamp(s.y1, w.ymin, w.ymax);
    s.y2 = std::clamp(s.y2, w.ymin, w.ymax);
    return true;
  }
  if (std::abs(s.y2 - s.y1) < kAxisTolerance) {
    if (s.y1 > w.ymax || s.y1 < w.ymin) return false;
    if ((s.x1 < w.xmin && s.x2 < w.xmin) || (s.x1 > w.xmax && s.x2 > w.xmax)) return false;
    s.x1 = std::clamp(s.x1, w.xmin, w.xmax);
    s.x2 = std::clamp(s.x2, w.xmin, w.xmax);
    return true;
  }
  return ClipChord(s, w);
}

bool ClipChord(Segment& s, const DrawingWindow& w) {
  if ((s.x1 < w.xmin && s.x2 < w.xmin) || (s.x1 > w.xmax && s.x2 > w.xmax) || (s.y1 > w.ymax && s.y2 > w.ymax) ||
      (s.y1 < w.ymin && s.y2 < w.ymin)) {
    return false;
  }
  if (s.x1 < w.xmin) {
    MoveToVertical(s.x1, s.y1, s.x2, s.y2, w.xmin);
  } else if (s.x2 < w.xmin) {
    MoveToVertical(s.x2, s.y2, s.x1, s.y1, w.xmin);
  }
  if (s.x1 > w.xmax) {
    MoveToVertical(s.x1, s.y1, s.x2, s.y2, w.xmax);
  } else if (s.x2 > w.xmax) {
    MoveToVertical(s.x2, s.y2, s.x1, s.y1, w.xmax);
  }
  if (s.y1 > w.ymax) {
    MoveToHorizontal(s.x1, s.y1, s.x2, s.y2, w.ymax);
  } else if (s.y2 > w.ymax) {
    MoveToHorizontal(s.x2, s.y2, s.x1, s.y1, w.ymax);
  }
  if (s.y1 < w.ymin) {
    MoveToHorizontal(s.x1, s.y1, s.x2, s.y2, w.ymin);
  } else if (s.y2 < w.ymin) {
    MoveToHorizontal(s.x2, s.y2, s.x1, s.y1, w.ymin);
  }
  return true;
}

}  // namespace tarvo
