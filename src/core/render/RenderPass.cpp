// The render pass: surface set-up, the orientation aid, colour pairs and
// pens, then the four entity steps in order.
#include <algorithm>
#include <cmath>

#include "core/render/LogicalUnits.h"
#include "core/render/PassInterruption.h"
#include "core/render/RenderContext.h"

namespace tarvo {
namespace {

constexpr double kTwipsPerTenthMm = 5.669291624;
constexpr PenSpec kOrientationPen{PenStyle::Dot, 0, Rgb(255, 0, 0)};

double PatternUnitOf(RenderMode mode, bool twips) {
  switch (mode) {
    case RenderMode::Screen:
      return 0.1;
    case RenderMode::Printer:
      return twips ? 1.417322906 : 0.25;
    case RenderMode::Metafile:
      break;
  }
  return 0.2;
}

// A pen width below zero means nothing to a surface: such pens are the thinnest.
std::int32_t PenWidthOf(double width) { return std::max(0, ToLogical(width)); }

}  // namespace

void RenderContext::BuildColorPairs() {
  for (int c = 0; c < kPenCount; ++c) {
    if (mode == RenderMode::Screen) {
      colorPair[c] = {WPenColor[c], WPenColorWOnly[c]};
    } else {
      const Colour printed = LPT_Black != 0 ? Rgb(0, 0, 0) : PPenColor[c];
      colorPair[c] = {printed, printed};
    }
  }
}

void RenderContext::CreatePens() {
  double perMm = 0;  // logical units per millimetre of pen width
  if (mode == RenderMode::Screen) {
    perMm = WViewWidthFlag == 1 ? scale * unitsPerMm * PenZoom : 0;
  } else {
    perMm = PenZoom * OutZoom * 10;
    if (mode == RenderMode::Printer && twipsPrecision == 1) perMm *= kTwipsPerTenthMm;
  }
  for (int c = 0; c < kPenCount; ++c) {
    const std::int32_t width = PenWidthOf(perMm * PenWidth[c]);
    for (int v = 0; v < 2; ++v) pens[c][v] = PenSpec{PenStyle::Solid, width, colorPair[c][v]};
  }
}

void RenderContext::Render(Surface& surface, InterruptTest* interrupt, Prompts* prompts) {
  surface.SetBkMode(BackgroundMode::Transparent);
  surface.SetROP2(RasterOp::CopyPen);
  const PenSpec previousPen = surface.SelectPen(kOrientationPen);

  // A scale that maps nothing (zero, negative, not finite) draws nothing.
  if (std::isfinite(scale) && scale > 0) {
    if (mode == RenderMode::Screen) {
      if (isSymbol == 1) {
        surface.MoveTo(clientRect.left, 0);
        surface.LineTo(clientRect.right, 0);
        surface.MoveTo(0, clientRect.bottom);
        surface.LineTo(0, clientRect.top);
      } else {
        const BrushSpec previousBrush = surface.SelectBrush(BrushSpec{});
        surface.Rectangle(0, ToLogical(paperUnitsShort * scale), ToLogical(paperUnitsLong * scale), 0);
        surface.SelectBrush(previousBrush);
      }
    }
    BuildColorPairs();
    CreatePens();

    InterruptTest* asked = surface.IsPrinter() ? nullptr : interrupt;
    // A click that stopped the previous pass must not stop this one at once.
    if (asked != nullptr && InputInterrupts(*asked, firstPaintDone == 1)) asked->DiscardButtonMessages();
    if (mode != RenderMode::Screen) asked = nullptr;

    const DrawingWindow logicalClip{clipWindow.xmin * scale, clipWindow.ymax * scale, clipWindow.xmax * scale,
                                    clipWindow.ymin * scale};
    lineStyle.Prepare(surface, logicalClip, mode != RenderMode::Screen, PatternUnitOf(mode, twipsPrecision == 1));

    surface.BeginLineBatch();
    const bool linesStopped = DrawLines(surface, asked);
    surface.EndLineBatch();
    const bool stopped = linesStopped || DrawArcs(surface, asked) || DrawTexts(surface, asked, prompts);
    if (!stopped) DrawPoints(surface);
  }

  surface.SelectPen(previousPen);
  firstPaintDone = 1;
}

}  // namespace tarvo
