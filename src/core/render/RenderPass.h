#pragma once
// One render pass of a request onto a surface: the orientation aid (screen
// only), then the lines, arcs, texts and points in that order. It reads only
// its request (the drawing's shared tables and the copies the request holds)
// and writes only its surface and its own dashed-line walker, so a pass can
// run on any thread while the document goes on changing.
#include <cstdint>
#include <string_view>

#include "core/model/DrawingTables.h"
#include "core/platform/Prompts.h"
#include "core/platform/Surface.h"
#include "core/render/InterruptTest.h"
#include "core/render/LineStyleDrawer.h"
#include "core/render/RenderRequest.h"

namespace tarvo {

class RenderPass {
 public:
  // request and surface must outlive the pass.
  RenderPass(const RenderRequest& request, Surface& surface);

  // The whole pass. interrupt answers for the window that owns the surface
  // (null: never interrupted); prompts shows the font failure (null: not
  // shown). A pass that was interrupted ends early; the caller is not told.
  void Run(InterruptTest* interrupt, Prompts* prompts);

  // The steps of Run; each expects PrepareWalker to have run. interrupt is
  // null when the pass must not look at pending input. The three first return
  // true when the pass is to stop.
  void PrepareWalker();
  bool DrawLines(InterruptTest* interrupt);
  bool DrawArcs(InterruptTest* interrupt);
  bool DrawTexts(InterruptTest* interrupt, Prompts* prompts);
  void DrawPoints();
  // A "$Paint" fill command found by the texts step.
  void Fill(std::string_view command, const JwTextRecord& text);

  // The dashed-line and arc walker of this pass.
  const LineStyleDrawer& LineStyle() const { return lineStyle_; }

 private:
  bool Shows(std::uint8_t layer) const { return request_.source.layers.Shows(layer); }
  int VariantOf(std::uint8_t layer) const { return request_.source.layers.VariantOf(layer); }

  const RenderRequest& request_;
  const DrawingTables& drawing_;
  const DisplayState& display_;
  Surface& surface_;
  LineStyleDrawer lineStyle_;
};

// RenderPass(request, surface).Run(interrupt, prompts).
void Render(const RenderRequest& request, Surface& surface, InterruptTest* interrupt, Prompts* prompts);

}  // namespace tarvo
