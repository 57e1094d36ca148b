#include "core/render/RenderRequest.h"

#include <algorithm>

#include "core/render/LogicalUnits.h"

namespace tarvo {
namespace {

constexpr double kTwipsPerTenthMm = 5.669291624;

// A pen width below zero means nothing to a surface: such pens are the thinnest.
std::int32_t PenWidthOf(double width) { return std::max(0, ToLogical(width)); }

}  // namespace

RenderRequest MakeRenderRequest(DrawingSnapshot source, RenderMode mode, double scale, const DrawingWindow& clipWindow,
                                std::int32_t twipsPrecision) {
  RenderRequest request;
  request.source = std::move(source);
  request.mode = mode;
  request.scale = scale;
  request.clipWindow = clipWindow;
  request.twipsPrecision = twipsPrecision;
  BuildColorPairs(request);
  CreatePens(request);
  return request;
}

void BuildColorPairs(RenderRequest& r) {
  const DisplayState& d = r.source.display;
  for (int c = 0; c < kPenCount; ++c) {
    if (r.mode == RenderMode::Screen) {
      r.colorPair[c] = {d.WPenColor[c], d.WPenColorWOnly[c]};
    } else {
      const Colour printed = d.LPT_Black != 0 ? Rgb(0, 0, 0) : d.PPenColor[c];
      r.colorPair[c] = {printed, printed};
    }
  }
}

void CreatePens(RenderRequest& r) {
  const DisplayState& d = r.source.display;
  const double unitsPerMm = r.source.drawing != nullptr ? r.source.drawing->unitsPerMm : 0;
  double perMm = 0;  // logical units per millimetre of pen width
  if (r.mode == RenderMode::Screen) {
    perMm = d.WViewWidthFlag == 1 ? r.scale * unitsPerMm * d.PenZoom : 0;
  } else {
    perMm = d.PenZoom * d.OutZoom * 10;
    if (r.mode == RenderMode::Printer && r.twipsPrecision == 1) perMm *= kTwipsPerTenthMm;
  }
  for (int c = 0; c < kPenCount; ++c) {
    const std::int32_t width = PenWidthOf(perMm * d.PenWidth[c]);
    for (int v = 0; v < 2; ++v) r.pens[c][v] = PenSpec{PenStyle::Solid, width, r.colorPair[c][v]};
  }
}

}  // namespace tarvo
