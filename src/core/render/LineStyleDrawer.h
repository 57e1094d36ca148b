#pragma once
// The walker that draws dashed lines and arcs for the lines and arcs steps of
// a render pass: it cuts a line or an elliptic arc into the dashes of its
// line type and draws each dash as a short surface line, or as one pixel for
// the auxiliary line type 9.
#include <cstdint>

#include "core/model/Colour.h"
#include "core/model/DrawingWindow.h"
#include "core/platform/Surface.h"

namespace tarvo {

// How many steps the dashed ellipses of one pass may take one by one (some
// 30 ms; an ellipse some 200,000 pixels across); the walks that do not fit
// skip their far stretches.
inline constexpr std::int64_t kFarStepsPerPass = std::int64_t{1} << 19;
// The most pieces (dashes, chords, pixels) the walker draws of one line or
// arc, and of all lines and arcs of one pass: a damaged file could otherwise
// ask for millions of dashes each, and a vector file would hold every one.
// Past its own share an entity's rest is drawn solid; once the pass's share
// is spent, every further line is solid and every further arc takes at most
// kSpentArcChords chords. A dashed circle round the largest picture takes
// about 32,000 pieces, a dashed line across it a few thousand.
inline constexpr std::int64_t kMaxPiecesPerEntity = 65536;
inline constexpr std::int64_t kMaxPiecesPerPass = std::int64_t{1} << 20;
inline constexpr int kSpentArcChords = 64;

struct LineStyleDrawer {
  std::int32_t usePrintTable = 0;  // 0: screen patterns; 1: print patterns
  double patternUnit = 0.1;        // logical units per pattern unit
  Colour dotColor = 0;             // colour of the current pen, for line type 9 pixels
  std::int32_t lineType = 1;       // line type of the current entity, 0..10
  DrawingWindow deviceClip;        // the clip window in logical units, not truncated
  Surface* surface = nullptr;
  // Steps the dashed ellipses of this pass may still take one by one (DrawArc);
  // Prepare gives each pass its budget.
  std::int64_t farStepsLeft = 0;
  std::int64_t piecesLeft = kMaxPiecesPerPass;  // of this pass; Prepare starts it again

  void Prepare(Surface& target, const DrawingWindow& logicalClip, bool printTable, double unit);

  // One line from (x1, y1) to (x2, y2) in logical units with the selected
  // pen, walked from its left (flat lines) or lower (steep lines) end; only
  // its stretch over deviceClip is walked. An empty pattern (line type 0) is
  // drawn solid, as the arc walker draws it; a line without length is one
  // pixel.
  void DrawDashedSegment(double x1, double y1, double x2, double y2);

  // The arc of the ellipse centred on (cx, cy) with semi-axes rx and ry (logical
  // units), from parametric angle start to end (1/65536 degree, counter-
  // clockwise, a full turn when end <= start), rotated by tilt; chords are
  // clipped to deviceClip.
  void DrawArc(double cx, double cy, double rx, double ry, std::int32_t start, std::int32_t end, std::int32_t tilt);

 private:
  // Takes n drawn pieces from the pass's share.
  void Spend(std::int64_t n) { piecesLeft -= n; }
  bool Spent() const { return piecesLeft <= 0; }
};

}  // namespace tarvo
