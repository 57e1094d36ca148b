// The lines step of the render pass: the line table in its drawing order,
// each line clipped in drawing units, solid lines as one surface line and the
// other types through the dashed walk, with pens reselected only on change.
// Only the lines the drawing's index finds near the window are visited, still
// in the drawing order.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/render/EntityBytes.h"
#include "core/render/LogicalUnits.h"
#include "core/render/NearbyEntities.h"
#include "core/render/PassInterruption.h"
#include "core/render/RenderPass.h"
#include "core/render/SegmentClip.h"

namespace tarvo {
namespace {

constexpr int kLinesPerInputTest = 1024;
constexpr std::size_t kPrefetchAhead = 32;

bool IsUsable(const JwLineRecord& l) {
  return IsUsableCoordinate(l.x1) && IsUsableCoordinate(l.y1) && IsUsableCoordinate(l.x2) && IsUsableCoordinate(l.y2);
}

}  // namespace

bool RenderPass::DrawLines(InterruptTest* interrupt) {
  const DrawingSnapshot& source = request_.source;
  if (!source.hasLineOrder) return false;  // no memory for the order: no lines
  const LineTable& lines = drawing_.lines;
  const DrawingWindow& clipWindow = request_.clipWindow;
  const double scale = request_.scale;
  const auto& colorPair = request_.colorPair;
  PassInterruption interruption(interrupt, source.firstPaintDone, kLinesPerInputTest);
  int cachedPen = -1, cachedType = -1, cachedVariant = -1;

  // Draws line index; true when the pass is to stop.
  auto draw = [&](std::int32_t index) {
    if (index < 0 || index >= lines.size()) return false;
    const JwLineRecord line = lines[index];
    if (!Shows(line.layer) || !IsUsable(line)) return false;
    Segment s{line.x1, line.y1, line.x2, line.y2};
    if (!ClipSegment(s, clipWindow)) return false;

    const std::int32_t x1 = ToLogical(s.x1 * scale), y1 = ToLogical(s.y1 * scale);
    const std::int32_t x2 = ToLogical(s.x2 * scale), y2 = ToLogical(s.y2 * scale);
    const int v = VariantOf(line.layer);
    const int pen = PenIndex(line.pen);
    const int type = LineTypeIndex(line.lineType);

    if (x1 == x2 && y1 == y2) {
      surface_.SetPixelV(x1, y1, colorPair[pen][v]);
    } else if (type == kLineTypeSolid) {
      if (pen != cachedPen || v != cachedVariant) {
        surface_.SelectPen(request_.pens[pen][v]);
        cachedPen = pen;
        cachedVariant = v;
      }
      // The walker's colour and type stay those of the last dashed line: the
      // next dashed line must set them again even with this pen.
      cachedType = kLineTypeSolid;
      surface_.MoveTo(x1, y1);
      surface_.LineTo(x2, y2);
    } else {
      if (pen != cachedPen || type != cachedType || v != cachedVariant) {
        surface_.SelectPen(request_.pens[pen][v]);
        lineStyle_.lineType = type;
        lineStyle_.dotColor = colorPair[pen][v];
        cachedPen = pen;
        cachedType = type;
        cachedVariant = v;
      }
      // Auxiliary lines are a screen aid: absent from paper and metafiles.
      if (type == kLineTypeAuxiliary && request_.mode != RenderMode::Screen) return false;
      lineStyle_.DrawDashedSegment(x1, y1, x2, y2);
    }
    return interruption.CountDrawn();
  };

  const std::shared_ptr<const EntityIndex> entities = drawing_.index.Get();
  const BoxIndex* index = entities ? &entities->lines : nullptr;
  if (source.lineOrderIsFileOrder) return VisitNearby(index, lines.size(), clipWindow, draw);
  const std::optional<std::vector<std::int32_t>> near = NearbyEntities(index, lines.size(), clipWindow);
  if (!source.lineOrder) return false;
  const UninitializedVector<std::int32_t>& lineOrder = *source.lineOrder;
  if (!near) {
    const std::int32_t* order = lineOrder.data();
    const std::size_t count = lineOrder.size();
    for (std::size_t k = 0; k < count; ++k) {
      // The sorted order reads the records out of turn, each from memory: ask
      // for the record a few lines ahead so that it is there when its turn comes.
      if (k + kPrefetchAhead < count) lines.Prefetch(order[k + kPrefetchAhead]);
      if (draw(order[k])) return true;
    }
    return false;
  }
  // The order of a sort under way: the lines near the window are marked, and
  // the order walked for them.
  std::vector<bool> isNear(static_cast<std::size_t>(lines.size()));
  for (const std::int32_t i : *near) isNear[static_cast<std::size_t>(i)] = true;
  return std::any_of(lineOrder.begin(), lineOrder.end(), [&](std::int32_t i) {
    return i >= 0 && i < lines.size() && isNear[static_cast<std::size_t>(i)] && draw(i);
  });
}

}  // namespace tarvo
