// The lines step of the render pass: the line table in its drawing order,
// each line clipped in drawing units, solid lines as one surface line and the
// other types through the dashed walk, with pens reselected only on change.
#include "core/render/EntityBytes.h"
#include "core/render/LogicalUnits.h"
#include "core/render/PassInterruption.h"
#include "core/render/RenderContext.h"
#include "core/render/SegmentClip.h"

namespace tarvo {
namespace {

constexpr int kLinesPerInputTest = 1024;

bool IsUsable(const JwLineRecord& l) {
  return IsUsableCoordinate(l.x1) && IsUsableCoordinate(l.y1) && IsUsableCoordinate(l.x2) && IsUsableCoordinate(l.y2);
}

}  // namespace

bool RenderContext::DrawLines(Surface& surface, InterruptTest* interrupt) {
  if (lineOrder == nullptr) return false;  // no memory for the order: no lines
  PassInterruption interruption(interrupt, firstPaintDone == 1, kLinesPerInputTest);
  int cachedPen = -1, cachedType = -1, cachedVariant = -1;

  for (std::int32_t i = 0; i < lineCount; ++i) {
    const std::int32_t index = lineOrder[i];
    if (index < 0 || index >= lines.size()) continue;
    const JwLineRecord line = lines[index];
    if (!IsVisible(line.layer) || !IsUsable(line)) continue;
    Segment s{line.x1, line.y1, line.x2, line.y2};
    if (!ClipSegment(s, clipWindow)) continue;

    const std::int32_t x1 = ToLogical(s.x1 * scale), y1 = ToLogical(s.y1 * scale);
    const std::int32_t x2 = ToLogical(s.x2 * scale), y2 = ToLogical(s.y2 * scale);
    const int v = VariantOf(line.layer);
    const int pen = PenIndex(line.pen);
    const int type = LineTypeIndex(line.lineType);

    if (x1 == x2 && y1 == y2) {
      surface.SetPixelV(x1, y1, colorPair[pen][v]);
    } else if (type == kLineTypeSolid) {
      if (pen != cachedPen || v != cachedVariant) {
        surface.SelectPen(pens[pen][v]);
        cachedPen = pen;
        cachedVariant = v;
      }
      // The walker's colour and type stay those of the last dashed line: the
      // next dashed line must set them again even with this pen.
      cachedType = kLineTypeSolid;
      surface.MoveTo(x1, y1);
      surface.LineTo(x2, y2);
    } else {
      if (pen != cachedPen || type != cachedType || v != cachedVariant) {
        surface.SelectPen(pens[pen][v]);
        lineStyle.lineType = type;
        lineStyle.dotColor = colorPair[pen][v];
        cachedPen = pen;
        cachedType = type;
        cachedVariant = v;
      }
      // Auxiliary lines are a screen aid: absent from paper and metafiles.
      if (type == kLineTypeAuxiliary && mode != RenderMode::Screen) continue;
      lineStyle.DrawDashedSegment(x1, y1, x2, y2);
    }
    if (interruption.CountDrawn()) return true;
  }
  return false;
}

}  // namespace tarvo
