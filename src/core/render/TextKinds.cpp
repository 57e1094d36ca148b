#include "core/render/TextKinds.h"

#include "core/render/LogicalUnits.h"

namespace tarvo {

TextKindValues ComputeTextKinds(const RenderContext& c) {
  TextKindValues v;
  for (int k = 1; k <= kTextKindCount; ++k) {
    const double zoom = c.StrZoom[k - 1] * c.StrZoomAll;
    v.boxHeight[k] = zoom * c.textKindHeight[k];
    v.fontHeight[k] = ToLogical(zoom * c.scale * c.textKindHeight[k]);
    v.fontWidth[k] = ToLogical(zoom * c.scale * c.textKindHalfWidth[k]);
    v.fontWeight[k] = ToLogical(c.StrFutosa[k - 1] * c.StrFutosaAll);
  }
  return v;
}

}  // namespace tarvo
