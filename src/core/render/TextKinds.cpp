#include "core/render/TextKinds.h"

#include "core/render/LogicalUnits.h"

namespace tarvo {

TextKindValues ComputeTextKinds(const RenderRequest& r) {
  TextKindValues v;
  const DisplayState& d = r.source.display;
  if (r.source.drawing == nullptr) return v;
  const DrawingTables& t = *r.source.drawing;
  for (int k = 1; k <= kTextKindCount; ++k) {
    const double zoom = d.StrZoom[k - 1] * d.StrZoomAll;
    v.boxHeight[k] = zoom * t.textKindHeight[k];
    v.fontHeight[k] = ToLogical(zoom * r.scale * t.textKindHeight[k]);
    v.fontWidth[k] = ToLogical(zoom * r.scale * t.textKindHalfWidth[k]);
    v.fontWeight[k] = ToLogical(d.StrFutosa[k - 1] * d.StrFutosaAll);
  }
  return v;
}

}  // namespace tarvo
