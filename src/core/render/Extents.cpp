#include "core/render/Extents.h"

#include <cmath>

#include "core/render/EntityBytes.h"
#include "core/render/TextKinds.h"

namespace tarvo {
namespace {

constexpr double kIgnoredBeyond = 100000;
constexpr double kEmpty = 999999;

class ExtentsBox {
 public:
  explicit ExtentsBox(const DrawingWindow& frame) : frame_(frame) {}

  void Add(double x, double y) {
    if (!(std::abs(x) <= kIgnoredBeyond && std::abs(y) <= kIgnoredBeyond)) return;
    if (x < box_.xmin) box_.xmin = x < frame_.xmin ? frame_.xmin : x;
    if (x > box_.xmax) box_.xmax = x > frame_.xmax ? frame_.xmax : x;
    if (y < box_.ymin) box_.ymin = y < frame_.ymin ? frame_.ymin : y;
    if (y > box_.ymax) box_.ymax = y > frame_.ymax ? frame_.ymax : y;
  }

  const DrawingWindow& Box() const { return box_; }

 private:
  DrawingWindow frame_;
  DrawingWindow box_{kEmpty, -kEmpty, -kEmpty, kEmpty};
};

// The offset from the baseline to the top of a text of height h.
void TextTopOffset(const JwTextRecord& t, double h, double& dx, double& dy) {
  dx = dy = 0;
  if (t.y1 == t.y2) {
    dy = t.x1 < t.x2 ? h : -h;
  } else if (t.x1 == t.x2) {
    dx = t.y1 < t.y2 ? -h : h;
  } else {
    const double a = std::atan2(t.y1 - t.y2, t.x2 - t.x1);
    dx = h * std::sin(a);
    dy = h * std::cos(a);
  }
}

}  // namespace

DrawingWindow ComputeExtents(const DrawingSnapshot& snapshot) {
  static const DrawingTables kNoDrawing;
  const DrawingTables& c = snapshot.drawing != nullptr ? *snapshot.drawing : kNoDrawing;
  const DisplayState& d = snapshot.display;
  const LayerVisibility& layers = snapshot.layers;
  ExtentsBox box(c.frameRect);
  for (std::int32_t i = 0; i < c.lines.size(); ++i) {
    const JwLineRecord l = c.lines[i];
    if (!layers.Shows(l.layer) || l.lineType == kLineTypeAuxiliary) continue;
    box.Add(l.x1, l.y1);
    box.Add(l.x2, l.y2);
  }
  for (std::int32_t i = 0; i < c.arcs.size(); ++i) {
    const JwArcRecord a = c.arcs[i];
    if (!layers.Shows(a.layer) || a.lineType == kLineTypeAuxiliary) continue;
    box.Add(a.cx - a.radius, a.cy - a.radius);
    box.Add(a.cx + a.radius, a.cy + a.radius);
  }
  for (std::int32_t i = 0; i < c.texts.size(); ++i) {
    const JwTextRecord t = c.texts[i];
    if (!layers.Shows(t.layer) || !IsTextKind(t.kind)) continue;
    if (c.textKindColor[t.kind] == kHighestPen && d.hozyo7Flag == 0) continue;
    const double h = std::trunc(c.textKindHeight[t.kind] * d.StrZoom[t.kind - 1] * d.StrZoomAll);
    double dx = 0, dy = 0;
    TextTopOffset(t, h, dx, dy);
    box.Add(t.x1, t.y1);
    box.Add(t.x2, t.y2);
    box.Add(t.x2 + dx, t.y2 + dy);
    box.Add(t.x1 + dx, t.y1 + dy);
  }
  for (std::int32_t i = 0; i < c.points.size(); ++i) {
    const JwPointRecord p = c.points[i];
    if (layers.Shows(p.layer)) box.Add(p.x, p.y);
  }
  return box.Box();
}

}  // namespace tarvo
