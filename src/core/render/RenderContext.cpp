#include "core/render/RenderContext.h"

#include <cstring>

namespace tarvo {
namespace {

// "ＭＳ 明朝" in code page 932.
constexpr char kDefaultFontFace[] = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";

}  // namespace

RenderContext::RenderContext() {
  PenWidth.fill(0.1);
  WPenColor = {Rgb(255, 64, 64), Rgb(0, 255, 255), Rgb(255, 255, 255), Rgb(0, 255, 0),
               Rgb(255, 255, 0), Rgb(255, 0, 255), Rgb(0, 0, 255),     Rgb(100, 100, 130)};
  PPenColor = {Rgb(140, 0, 0),   Rgb(0, 140, 140), Rgb(0, 0, 0),   Rgb(0, 140, 0),
               Rgb(140, 140, 0), Rgb(140, 0, 140), Rgb(0, 0, 140), Rgb(130, 130, 255)};
  WPenColorWOnly.fill(Rgb(150, 150, 150));
  for (auto& face : FontName) {
    face.fill(0);
    std::memcpy(face.data(), kDefaultFontFace, sizeof kDefaultFontFace);
  }
  StrZoom.fill(1.0);
  StrItalic.fill(0);
  StrFutosa.fill(400);
}

void RenderContext::SetViewWindow(const DrawingWindow& w) {
  previousWindow = viewWindow;
  viewWindow = w;
}

DrawingWindow RenderContext::TakePreviousWindow() {
  const DrawingWindow previous = previousWindow;
  previousWindow = viewWindow;
  return previous;
}

bool RenderContext::IsVisible(std::uint8_t layer) const {
  if (groupVisible == nullptr || layerVisible == nullptr) return false;
  return groupVisible[layer / 16] != 0 && layerVisible[layer] != 0;
}

int RenderContext::VariantOf(std::uint8_t layer) const {
  if (groupEditable == nullptr || layerEditable == nullptr) return 1;
  return groupEditable[layer / 16] == 0 || layerEditable[layer] == 0 ? 1 : 0;
}

}  // namespace tarvo
