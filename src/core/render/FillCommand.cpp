// The fill command: its brush and colour, and the flood fill it asks of the
// surface at the midpoint of its baseline.
#include "core/render/FillCommand.h"

#include <cstdint>

#include "core/render/EntityBytes.h"
#include "core/render/LogicalUnits.h"
#include "core/render/RenderPass.h"
#include "core/render/TextKinds.h"

namespace tarvo {
namespace {

constexpr std::size_t kBrushLetterAt = 6;
constexpr std::size_t kColourMarkAt = 7;
constexpr std::size_t kColourDigitsAt = 8;
// A page that holds no pixels to read back starts as white paper.
constexpr Colour kPaperColour = Rgb(255, 255, 255);

std::uint8_t ByteAt(std::string_view s, std::size_t i) { return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0; }

int DigitIntensity(std::uint8_t c) {
  int value = c;
  if (c <= '9') {
    value = c - 48;
  } else if (c <= 'F') {
    value = c - 55;
  } else if (c <= 'f') {
    value = c - 87;
  }
  return (value % 16 + 16) % 16 * 16;
}

}  // namespace

bool HasFillCommands(const DrawingTables& drawing) {
  for (std::int32_t i = 0; i < drawing.texts.size(); ++i) {
    const std::optional<std::string_view> text = drawing.StringOf(drawing.texts[i]);
    if (text && IsFillCommand(*text)) return true;
  }
  return false;
}

BrushSpec FillBrushOf(std::string_view command, Colour colour) {
  BrushSpec brush{BrushSpec::Kind::Hatched, HatchStyle::Horizontal, colour};
  switch (ByteAt(command, kBrushLetterAt)) {
    case 'V':
      brush.hatch = HatchStyle::Vertical;
      break;
    case 'H':
      brush.hatch = HatchStyle::Horizontal;
      break;
    case 'F':
      brush.hatch = HatchStyle::ForwardDiagonal;
      break;
    case 'B':
      brush.hatch = HatchStyle::BackwardDiagonal;
      break;
    case 'C':
      brush.hatch = HatchStyle::Cross;
      break;
    case 'D':
      brush.hatch = HatchStyle::DiagonalCross;
      break;
    default:
      brush.kind = BrushSpec::Kind::Solid;
      break;
  }
  return brush;
}

std::optional<Colour> ExplicitFillColour(std::string_view command) {
  if (ByteAt(command, kColourMarkAt) != '_') return std::nullopt;
  return Rgb(DigitIntensity(ByteAt(command, kColourDigitsAt)), DigitIntensity(ByteAt(command, kColourDigitsAt + 1)),
             DigitIntensity(ByteAt(command, kColourDigitsAt + 2)));
}

// The fill is bounded by what the pass drew before it. On screen the pixels
// to replace have the background colour; on other passes they have the
// colour found under the text's start point, on a PDF, SVG or printer page
// read from the shadow of its pixels (a printer that holds none is taken as
// white paper and floods it on its own).
void RenderPass::Fill(std::string_view command, const JwTextRecord& text) {
  Surface& surface = surface_;
  const DrawingWindow& clipWindow = request_.clipWindow;
  const double scale = request_.scale;
  if (text.x1 < clipWindow.xmin || text.x1 > clipWindow.xmax || text.y1 < clipWindow.ymin ||
      text.y1 > clipWindow.ymax) {
    return;
  }
  const int v = VariantOf(text.layer);
  std::optional<Colour> colour = ExplicitFillColour(command);
  if (!colour) {
    if (!IsTextKind(text.kind)) return;
    colour = request_.colorPair[PenIndex(drawing_.textKindColor[text.kind])][v];
  }

  std::optional<Colour> region = display_.WColorBK;
  if (request_.mode != RenderMode::Screen) {
    region = surface.GetPixel(ToLogical(text.x1 * scale), ToLogical(text.y1 * scale));
    if (!region && surface.IsPrinter()) region = kPaperColour;
  }
  if (!region) return;  // the start point lies off the surface: nothing to flood

  const BrushSpec previous = surface.SelectBrush(FillBrushOf(command, *colour));
  surface.ExtFloodFillSurface(ToLogical((text.x2 + text.x1) * scale * 0.5),
                              ToLogical((text.y2 + text.y1) * scale * 0.5), *region);
  surface.SelectBrush(previous);
}

}  // namespace tarvo
