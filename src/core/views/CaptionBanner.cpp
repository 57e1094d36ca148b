#include "views/CaptionBanner.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr std::uint8_t kShiftJisCharset = 128;
constexpr std::uint8_t kFixedPitchModern = 0x01 | 0x30;

}  // namespace

void DrawCaptionBanner(Surface& surface, const std::string& caption, const TextCodec& codec) {
  surface.SetMapping(Mapping{});
  FontSpec spec;
  spec.height = 12;
  spec.width = 6;
  spec.weight = 400;
  spec.charSet = kShiftJisCharset;
  spec.pitchAndFamily = kFixedPitchModern;
  const std::string face = codec.FromUtf8("ＭＳ ゴシック");
  std::copy_n(face.begin(), std::min(face.size(), spec.face.size() - 1), spec.face.begin());
  const FontId font = surface.CreateFont(spec);
  const FontId previous = surface.SelectFont(font);
  surface.SetBkMode(BackgroundMode::Opaque);
  surface.SetBkColor(Rgb(255, 255, 255));
  surface.SetTextColor(Rgb(0, 0, 0));
  surface.SetTextAlign(kAlignLeft | kAlignTop);
  surface.TextOut(0, 0, codec.FromUtf8(caption));
  surface.SelectFont(previous);
  surface.DeleteFont(font);
}

}  // namespace tarvo
