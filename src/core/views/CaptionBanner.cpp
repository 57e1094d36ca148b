#include "core/views/CaptionBanner.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr std::uint8_t kShiftJisCharset = 128;
constexpr std::uint8_t kFixedPitchModern = 0x01 | 0x30;
constexpr std::int32_t kLineHeight = 12, kCharacterWidth = 6;

}  // namespace

std::vector<std::string> BannerLines(CJwDoc& document) {
  if (document.IsLoaded()) {
    if (!document.Shell().IsBrowseDocument()) return {};
    return {document.GetCaption()};
  }
  if (document.LastRead().problem == ReadProblem::None) return {};
  std::vector<std::string> lines{document.GetCaption()};
  const std::string& reason = document.LastRead().reason;
  for (std::size_t start = 0; start < reason.size();) {
    const std::size_t end = std::min(reason.find('\n', start), reason.size());
    if (end > start) lines.push_back(reason.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string ReadFailureLine(CJwDoc& document) {
  if (document.IsLoaded() || document.LastRead().problem == ReadProblem::None) return {};
  const std::vector<std::string> lines = BannerLines(document);
  std::string line = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) line += (i == 1 ? ": " : " ") + lines[i];
  return line;
}

std::int32_t BannerLineHeight(double pixelRatio) { return static_cast<std::int32_t>(kLineHeight * pixelRatio); }

void DrawBanner(Surface& surface, const std::vector<std::string>& lines, const TextCodec& codec, double pixelRatio) {
  surface.SetMapping(Mapping{});
  FontSpec logFont;
  logFont.height = BannerLineHeight(pixelRatio);
  logFont.width = static_cast<std::int32_t>(kCharacterWidth * pixelRatio);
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
  for (std::size_t i = 0; i < lines.size(); ++i) {
    surface.TextOut(0, static_cast<std::int32_t>(i) * logFont.height, codec.FromUtf8(lines[i]));
  }
  surface.SelectFont(previous);
  surface.DeleteFont(font);
}

}  // namespace tarvo
