#include "core/views/CaptionBanner.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr std::uint8_t kShiftJisCharset = 128;
constexpr std::uint8_t kFixedPitchModern = 0x01 | 0x30;

}  // namespace

void DrawCaptionBanner(Surface& surface, const std::string& caption, const TextCodec& codec, double pixelRatio) {
  surface.SetMapping(Mapping{});
  FontSpec logFont;
  logFont.height = static_cast<std::int32_t>(12 * pixelRatio);
  logFont.width = static_cast<std::int32_t>(6 * pixelRatio);
  logFont.weight = 400;
  logFont.charSet = kShiftJisCharset;
  logFont.pitchAndFamily = kFixedPitchModern;
  const std::string face = codec.FromUtf8("ＭＳ ゴシック");
  std::copy_n(face.begin(), std::min(face.size(), logFont.face.size() - 1), logFont.face.begin());
  const FontId font = surface.CreateFont(logFont);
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
