// The arcs step of the render pass: small solid untilted circles and arcs go
// to the surface's own Ellipse and Arc; dashed, tilted and large ones to the
// arc walker, which clips each chord.
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/render/ArcAngles.h"
#include "core/render/EntityBytes.h"
#include "core/render/LogicalUnits.h"
#include "core/render/NearbyEntities.h"
#include "core/render/PassInterruption.h"
#include "core/render/RenderPass.h"

namespace tarvo {
namespace {

constexpr int kArcsPerInputTest = 16;
constexpr std::uint16_t kRoundFlatness = 10000;

struct SemiAxes {
  double rx = 0, ry = 0;
};

// radius is the larger semi-axis; flatness / 10000 is ry / rx before tilting.
SemiAxes SemiAxesOf(double radius, std::uint16_t flatness) {
  if (flatness == kRoundFlatness) return {radius, radius};
  if (flatness < kRoundFlatness) return {radius, radius / (10000.0 / flatness)};
  return {radius / (flatness * 0.0001), radius};
}

// Angles after folding a tilt of a quarter-turn multiple into start and end,
// computed as the 32-bit unsigned values they are stored as.
struct ArcAngles {
  std::uint32_t start = 0, end = 0, tilt = 0;
};

ArcAngles FoldTilt(const JwArcRecord& arc, SemiAxes& axes) {
  ArcAngles a{static_cast<std::uint32_t>(arc.startAngle), static_cast<std::uint32_t>(arc.endAngle),
              static_cast<std::uint32_t>(arc.tiltAngle)};
  const std::int64_t tilt = arc.tiltAngle;
  const bool halfTurns = tilt == 0 || tilt == kAngleHalfTurn;
  const bool quarterTurns = tilt == kAngleQuarterTurn || tilt == kAngleThreeQuarterTurn;
  if (halfTurns || quarterTurns) {
    if (quarterTurns) std::swap(axes.rx, axes.ry);
    a.start += a.tilt;
    a.end += a.tilt;
    a.tilt = 0;
  }
  if (a.start >= kAngleFullTurn) a.start -= kAngleFullTurn;
  if (a.end >= kAngleFullTurn) a.end -= kAngleFullTurn;
  return a;
}

void DrawOnSurface(Surface& surface, double cx, double cy, const SemiAxes& axes, const ArcAngles& a) {
  const std::int32_t left = ToLogical(cx - axes.rx), top = ToLogical(cy - axes.ry);
  const std::int32_t right = ToLogical(cx + axes.rx), bottom = ToLogical(cy + axes.ry);
  if (a.start == a.end) {
    surface.Ellipse(left, top, right, bottom);
    return;
  }
  const double ts = a.start * kRadiansPerAngleUnit;
  const double te = a.end * kRadiansPerAngleUnit;
  const std::int32_t xs = ToLogical(std::cos(ts) * axes.rx + cx), ys = ToLogical(std::sin(ts) * axes.ry + cy);
  const std::int32_t xe = ToLogical(std::cos(te) * axes.rx + cx), ye = ToLogical(std::sin(te) * axes.ry + cy);
  if (xs == xe && ys == ye) {
    // The ends meet on one pixel: a start past the end is all but a full turn.
    if (a.start > a.end) surface.Ellipse(left, top, right, bottom);
    return;
  }
  surface.Arc(left, top, right, bottom, xs, ys, xe, ye);
}

// A radius below zero describes no ellipse; such records are not drawn.
bool IsUsable(const JwArcRecord& a) {
  return IsUsableCoordinate(a.cx) && IsUsableCoordinate(a.cy) && IsUsableCoordinate(a.radius) && a.radius >= 0;
}

}  // namespace

bool RenderPass::DrawArcs(InterruptTest* interrupt) {
  Surface& surface = surface_;
  const ArcTable& arcs = drawing_.arcs;
  const DrawingWindow& clipWindow = request_.clipWindow;
  const double scale = request_.scale;
  surface.SetBkMode(BackgroundMode::Transparent);
  const BrushSpec previousBrush = surface.SelectBrush(BrushSpec{});
  const double windowHeight = clipWindow.ymax - clipWindow.ymin;
  // The surface's own ellipse serves arcs small against the window.
  const double surfacePathFactor = request_.mode == RenderMode::Screen ? 2 : 10;
  PassInterruption interruption(interrupt, request_.source.firstPaintDone, kArcsPerInputTest);
  int selectedPen = -1, selectedVariant = -1;

  const std::shared_ptr<const EntityIndex> entities = drawing_.index.Get();
  const BoxIndex* index = entities ? &entities->arcs : nullptr;
  const bool stopped = VisitNearby(index, arcs.size(), clipWindow, [&](std::int32_t i) {
    const JwArcRecord arc = arcs[i];
    if (!Shows(arc.layer) || !IsUsable(arc)) return false;
    const double r = arc.radius;
    if (arc.cx + r < clipWindow.xmin || arc.cx - r > clipWindow.xmax || arc.cy + r < clipWindow.ymin ||
        arc.cy - r > clipWindow.ymax) {
      return false;
    }
    const int v = VariantOf(arc.layer);
    const int pen = PenIndex(arc.pen);
    const int type = LineTypeIndex(arc.lineType);
    const double cx = arc.cx * scale, cy = arc.cy * scale;
    SemiAxes axes = SemiAxesOf(r * scale, arc.flatness);
    const ArcAngles angles = FoldTilt(arc, axes);
    if (pen != selectedPen || v != selectedVariant) {
      surface.SelectPen(request_.pens[pen][v]);
      selectedPen = pen;
      selectedVariant = v;
    }

    if (type == kLineTypeSolid && angles.tilt == 0 && windowHeight > surfacePathFactor * r) {
      DrawOnSurface(surface, cx, cy, axes, angles);
    } else {
      if (type == kLineTypeAuxiliary && request_.mode != RenderMode::Screen) return false;
      lineStyle_.lineType = type;
      lineStyle_.dotColor = request_.colorPair[pen][v];
      lineStyle_.DrawArc(cx, cy, axes.rx, axes.ry, static_cast<std::int32_t>(angles.start),
                         static_cast<std::int32_t>(angles.end), static_cast<std::int32_t>(angles.tilt));
    }
    return interruption.CountDrawn();
  });
  surface.SelectBrush(previousBrush);
  return stopped;
}

}  // namespace tarvo
