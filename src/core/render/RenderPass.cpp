// The render pass: surface set-up, the orientation aid, then the four entity
// steps in order.
#include "core/render/RenderPass.h"

#include <cmath>

#include "core/render/FillCommand.h"
#include "core/render/LogicalUnits.h"
#include "core/render/PassInterruption.h"

namespace tarvo {
namespace {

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

// What a request without a drawing draws from: nothing.
const DrawingTables& TablesOf(const RenderRequest& request) {
  static const DrawingTables kNoDrawing;
  return request.source.drawing != nullptr ? *request.source.drawing : kNoDrawing;
}

}  // namespace

RenderPass::RenderPass(const RenderRequest& request, Surface& surface)
    : request_(request), drawing_(TablesOf(request)), display_(request.source.display), surface_(surface) {}

void RenderPass::PrepareWalker() {
  const DrawingWindow& clip = request_.clipWindow;
  const double s = request_.scale;
  const DrawingWindow logicalClip{clip.xmin * s, clip.ymax * s, clip.xmax * s, clip.ymin * s};
  lineStyle_.Prepare(surface_, logicalClip, request_.mode != RenderMode::Screen,
                     PatternUnitOf(request_.mode, request_.twipsPrecision == 1));
}

void RenderPass::Run(InterruptTest* interrupt, Prompts* prompts) {
  surface_.SetBkMode(BackgroundMode::Transparent);
  surface_.SetROP2(RasterOp::CopyPen);
  const PenSpec previousPen = surface_.SelectPen(kOrientationPen);
  const double scale = request_.scale;

  // A scale that maps nothing (zero, negative, not finite) draws nothing.
  if (std::isfinite(scale) && scale > 0) {
    if (request_.mode == RenderMode::Screen) {
      const ClientRect& client = request_.clientRect;
      if (drawing_.isSymbol) {
        surface_.MoveTo(client.left, 0);
        surface_.LineTo(client.right, 0);
        surface_.MoveTo(0, client.bottom);
        surface_.LineTo(0, client.top);
      } else {
        const BrushSpec previousBrush = surface_.SelectBrush(BrushSpec{});
        surface_.Rectangle(0, ToLogical(drawing_.paperUnitsShort * scale), ToLogical(drawing_.paperUnitsLong * scale),
                           0);
        surface_.SelectBrush(previousBrush);
      }
    }

    InterruptTest* asked = surface_.IsPrinter() ? nullptr : interrupt;
    // A click that stopped the previous pass must not stop this one at once.
    if (asked != nullptr && InputInterrupts(*asked, request_.source.firstPaintDone)) asked->DiscardButtonMessages();
    if (request_.mode != RenderMode::Screen) asked = nullptr;

    // Only a fill reads pixels back, so a drawing without one spares the
    // surface keeping its page to answer.
    if (!HasFillCommands(drawing_)) surface_.ExpectPixelReads(false);
    PrepareWalker();
    surface_.BeginLineBatch();
    const bool linesStopped = DrawLines(asked);
    surface_.EndLineBatch();
    const bool stopped = linesStopped || DrawArcs(asked) || DrawTexts(asked, prompts);
    if (!stopped) DrawPoints();
  }

  surface_.SelectPen(previousPen);
}

void Render(const RenderRequest& request, Surface& surface, InterruptTest* interrupt, Prompts* prompts) {
  RenderPass(request, surface).Run(interrupt, prompts);
}

}  // namespace tarvo
