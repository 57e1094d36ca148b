#include "platform/SurfaceText.h"

#include <cmath>
#include <numbers>

#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

constexpr double kRadiansPerTenthDegree = std::numbers::pi / 1800.0;
constexpr double kDefaultCellPoints = 12;
constexpr double kPointsPerInch = 72;
constexpr std::uint32_t kHorizontalBits = kAlignCenter;
constexpr std::uint32_t kVerticalBits = kAlignBaseline;

// A stretch of text drawn with one glyph orientation.
struct Piece {
  std::shared_ptr<const ShapedText> shaped;
  bool upright = false;  // a double-byte character of a vertical face
};

// Splits the text into pieces: all of it in one for an ordinary face; for a
// vertical face each double-byte character alone, the single-byte runs between.
QVarLengthArray<Piece, 4> SplitText(const SurfaceFont& font, std::string_view text) {
  QVarLengthArray<Piece, 4> pieces;
  if (!font.Vertical()) {
    pieces.append({font.Shape(text), false});
    return pieces;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    const bool isDouble = IsShiftJisLeadByte(static_cast<std::uint8_t>(text[i])) && i + 1 < text.size();
    std::size_t end = i + (isDouble ? 2 : 1);
    while (!isDouble && end < text.size() && !IsShiftJisLeadByte(static_cast<std::uint8_t>(text[end]))) ++end;
    pieces.append({font.Shape(text.substr(i, end - i)), isDouble});
    i = end;
  }
  return pieces;
}

// The reference-pixel frame of the text in device units: x along the
// baseline, y towards the bottom of the glyphs.
struct TextFrame {
  QPointF along, down;
  bool valid = false;
};

// The escapement turns the baseline from +x towards -y in logical units; the
// glyph tops lie a quarter turn counter-clockwise from it on the device, so
// that no mapping mirrors the glyphs. The orientation follows the escapement,
// as in GDI's compatible graphics mode.
TextFrame MakeFrame(const SurfaceFont& font, const TextPlacement& placement) {
  const FontSpec& request = font.Request();
  const AxisTransform& map = placement.mapping;
  const double angle = request.escapement * kRadiansPerTenthDegree;
  const QPointF deviceBaseline(std::cos(angle) * map.scaleX, -std::sin(angle) * map.scaleY);
  const double deviceUnitsPerLogical = std::hypot(deviceBaseline.x(), deviceBaseline.y());
  if (deviceUnitsPerLogical == 0) return {};
  const QPointF along = deviceBaseline / deviceUnitsPerLogical;
  const QPointF up(along.y(), -along.x());
  const double logicalPerDeviceUp = std::hypot(up.x() / map.scaleX, up.y() / map.scaleY);

  const double cell = font.Ascent() + font.Descent();
  double scaleY = 0;  // device units per reference pixel across the baseline
  if (request.height > 0) {
    scaleY = request.height / logicalPerDeviceUp / cell;
  } else if (request.height < 0) {
    scaleY = -request.height / logicalPerDeviceUp / SurfaceFont::kReferencePixels;
  } else {
    scaleY = kDefaultCellPoints / kPointsPerInch * placement.deviceDpiY / cell;
  }
  double scaleX = scaleY;  // along the baseline
  if (request.width != 0 && font.AverageWidth() > 0) {
    scaleX = std::abs(request.width) * deviceUnitsPerLogical / font.AverageWidth();
  }
  return {along * scaleX, -up * scaleY, scaleX > 0 && scaleY > 0};
}

}  // namespace

std::optional<double> TextReach(const FontSpec& font, std::size_t bytes, const AxisTransform& mapping) {
  if (font.height == 0) return std::nullopt;
  const double cell = std::abs(static_cast<double>(font.height));
  const double width = font.width != 0 ? std::abs(static_cast<double>(font.width)) : cell;
  const double deviceUnits = std::max(std::abs(mapping.scaleX), std::abs(mapping.scaleY));
  return 2 * (cell + width * static_cast<double>(bytes)) * deviceUnits + 4;
}

std::optional<LaidOutText> LayOutSurfaceText(const SurfaceFont& font, const TextPlacement& placement,
                                             std::string_view shiftJis) {
  const TextFrame frame = MakeFrame(font, placement);
  if (!frame.valid || shiftJis.empty()) return std::nullopt;
  const QVarLengthArray<Piece, 4> pieces = SplitText(font, shiftJis);
  double total = 0;
  for (const Piece& piece : pieces) total += piece.shaped->advance;

  const std::uint32_t horizontal = placement.align & kHorizontalBits;
  const std::uint32_t vertical = placement.align & kVerticalBits;
  double x = horizontal == kAlignCenter ? -total / 2 : horizontal == kAlignRight ? -total : 0;
  const double baseline = vertical == kAlignBaseline ? 0 : vertical == kAlignBottom ? -font.Descent() : font.Ascent();
  LaidOutText laid;
  laid.toDevice = QTransform(frame.along.x(), frame.along.y(), frame.down.x(), frame.down.y(), placement.origin.x(),
                             placement.origin.y());
  laid.cells = QRectF(x, baseline - font.Ascent(), total, font.Ascent() + font.Descent());
  for (const Piece& piece : pieces) {
    const double advance = piece.shaped->advance;
    QTransform toDevice = laid.toDevice;
    if (piece.upright) {
      // A quarter turn counter-clockwise about the centre of the character's cell.
      const QPointF centre(x + advance / 2, baseline + (font.Descent() - font.Ascent()) / 2);
      const QTransform turn = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(-90) *
                              QTransform::fromTranslate(centre.x(), centre.y());
      toDevice = turn * laid.toDevice;
    }
    laid.pieces.append({toDevice, QPointF(x, baseline), piece.shaped});
    x += advance;
  }
  return laid;
}

}  // namespace tarvo
