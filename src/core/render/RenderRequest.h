#pragma once
// One render pass as a value: what to draw (a snapshot of the document) and
// how (mode, scale, clip window, client rectangle, mapping precision), with
// the colour pairs and the sixteen pens made from them. A request is made
// fresh for every pass by its caller (a view, a printed sheet, the embedded
// copy, the command-line tool); the pass reads nothing else, so nothing the
// caller changes afterwards reaches it.
#include <array>
#include <cstdint>

#include "core/model/Colour.h"
#include "core/model/DisplayState.h"
#include "core/model/DrawingSnapshot.h"
#include "core/model/DrawingWindow.h"
#include "core/platform/Surface.h"

namespace tarvo {

enum class RenderMode : std::int32_t { Screen = 0, Printer = 1, Metafile = 2 };

struct RenderRequest {
  DrawingSnapshot source;
  RenderMode mode = RenderMode::Screen;
  double scale = 1.0;        // logical units of the surface per drawing unit
  DrawingWindow clipWindow;  // nothing outside it is drawn
  // A screen pass: the client area in logical units (a symbol's axes span it).
  ClientRect clientRect;
  std::int32_t twipsPrecision = 0;  // a printer pass: 1 when the mapping is in 1/1440 inch
  // Per pen: [0] for ordinary layers, [1] for display-only layers.
  std::array<std::array<Colour, 2>, kPenCount> colorPair{};
  std::array<std::array<PenSpec, 2>, kPenCount> pens{};
};

// A request of the mode, scale and clip window over the snapshot, with its
// colour pairs and pens made.
RenderRequest MakeRenderRequest(DrawingSnapshot source, RenderMode mode, double scale, const DrawingWindow& clipWindow,
                                std::int32_t twipsPrecision = 0);

// Makes the colour pairs, then the pens, from the display properties, mode,
// scale and precision: on screen the screen and display-only colours, on
// paper and in metafiles the printer colours (all black with LPT_Black);
// widths per millimetre of pen width by mode.
void BuildColorPairs(RenderRequest& request);
void CreatePens(RenderRequest& request);

}  // namespace tarvo
