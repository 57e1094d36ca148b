#include "core/render/LineStyleDrawer.h"

#include <cmath>
#include <utility>

#include "core/render/DashPatterns.h"
#include "core/render/EntityBytes.h"
#include "core/render/LogicalUnits.h"

namespace tarvo {

void LineStyleDrawer::Prepare(Surface& target, const DrawingWindow& logicalClip, bool printTable, double unit) {
  surface = &target;
  deviceClip = logicalClip;
  usePrintTable = printTable ? 1 : 0;
  patternUnit = unit;
  farStepsLeft = kFarStepsPerPass;
  piecesLeft = kMaxPiecesPerPass;
}

void LineStyleDrawer::DrawDashedSegment(double x1, double y1, double x2, double y2) {
  const DashPattern& pattern = DashPatternOf(usePrintTable != 0, lineType);
  Spend(1);
  if (x1 == x2 && y1 == y2) {
    surface->SetPixelV(ToLogical(x1), ToLogical(y1), dotColor);
    return;
  }
  if (pattern.count == 0 || Spent()) {
    surface->MoveTo(ToLogical(x1), ToLogical(y1));
    surface->LineTo(ToLogical(x2), ToLogical(y2));
    return;
  }

  const bool alongX = std::abs(x2 - x1) > std::abs(y2 - y1);
  if (alongX ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double stepFactor = patternUnit * (alongX ? dx : dy) / length;
  const double slope = alongX ? dy / dx : dx / dy;
  const bool dots = lineType == kLineTypeAuxiliary;

  // Only the stretch over the window is walked: whole pattern periods before
  // it are skipped, which keeps the dashes where a full walk puts them, and
  // the walk ends past it. A line clipped in drawing units lies over the
  // window already, but at an extreme zoom the tolerance of that clipping
  // alone spans billions of logical units.
  const double windowLow = alongX ? deviceClip.xmin : deviceClip.ymin;
  const double windowHigh = alongX ? deviceClip.xmax : deviceClip.ymax;
  double period = 0;
  for (int i = 0; i < pattern.count; ++i) period += stepFactor * pattern.lengths[i];
  double px = x1;
  double py = y1;
  const double before = windowLow - (alongX ? px : py);
  if (before > period) {
    const double skipped = std::floor(before / period) * period;
    px += alongX ? skipped : skipped * slope;
    py += alongX ? skipped * slope : skipped;
  }
  int k = 0;
  std::int64_t drawnPieces = 0;
  for (;;) {
    if (drawnPieces >= kMaxPiecesPerEntity || Spent()) {
      // Its share is drawn: the rest of the line goes solid.
      surface->MoveTo(ToLogical(px), ToLogical(py));
      surface->LineTo(ToLogical(x2), ToLogical(y2));
      return;
    }
    const double d = stepFactor * pattern.lengths[k];
    const bool drawn = k % 2 == 0;
    k = k + 1 == pattern.count ? 0 : k + 1;

    double qx = x2;
    double qy = y2;
    const bool last = (alongX ? px : py) + d > (alongX ? x2 : y2);
    if (!last) {
      qx = alongX ? px + d : px + d * slope;
      qy = alongX ? py + d * slope : py + d;
    }
    if (drawn) {
      ++drawnPieces;
      Spend(1);
      if (dots) {
        surface->SetPixelV(ToLogical(px), ToLogical(py), dotColor);
      } else {
        surface->MoveTo(ToLogical(px), ToLogical(py));
        surface->LineTo(ToLogical(qx), ToLogical(qy));
      }
    }
    px = qx;
    py = qy;
    if (last || (alongX ? px : py) > windowHigh) return;
  }
}

}  // namespace tarvo
