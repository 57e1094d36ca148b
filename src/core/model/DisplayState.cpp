#include "core/model/DisplayState.h"

#include <cstring>

namespace tarvo {
namespace {

// "ＭＳ 明朝" in code page 932.
constexpr char kDefaultFontFace[] = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";

}  // namespace

DisplayState::DisplayState() {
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

}  // namespace tarvo
