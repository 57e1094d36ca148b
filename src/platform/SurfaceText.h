#pragma once
// Laying out one TextOut string in a surface font: the cell scaled to the
// font's height and average width, the baseline turned by the escapement,
// the reference point placed by the text alignment, and the double-byte
// characters of a vertical face stood upright. The surface then draws the
// pieces.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QVarLengthArray>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/platform/MappingTransform.h"
#include "platform/SurfaceFont.h"

namespace tarvo {

struct TextPlacement {
  QPointF origin;  // the reference point in device units
  AxisTransform mapping;
  double deviceDpiY = 96;  // sizes the surface's own font (height 0)
  std::uint32_t align = 0;
};

// A stretch of a text drawn with one glyph orientation: toDevice takes the
// font's pixels (x along the baseline, y towards the bottom of the glyphs)
// to device units, and the stretch's baseline starts at at.
struct TextPiece {
  QTransform toDevice;
  QPointF at;
  std::shared_ptr<const ShapedText> shaped;
};

struct LaidOutText {
  QTransform toDevice;  // of the text's baseline
  QRectF cells;         // the characters' cells under toDevice: an opaque background fills them
  QVarLengthArray<TextPiece, 4> pieces;
};

// How far from its reference point, in device units, a text of bytes bytes
// in font can put a pixel: its glyphs and their background lie within a
// cell's height and, for each byte, a cell's width of that point in any
// direction; twice that is certain, italics and wide glyphs included. Nothing
// for a font of the default height (0), whose cell the surface chooses.
std::optional<double> TextReach(const FontSpec& font, std::size_t bytes, const AxisTransform& mapping);

// shiftJis is the text as it arrives at the surface. Nothing when nothing
// can be drawn (no text, a mapping that flattens it).
std::optional<LaidOutText> LayOutSurfaceText(const SurfaceFont& font, const TextPlacement& placement,
                                             std::string_view shiftJis);

}  // namespace tarvo
