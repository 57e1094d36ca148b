#pragma once
// The drawing operations the render pass needs, in integer logical units,
// modelled on a GDI device context. The render pass never knows which device
// it draws on: a raster image, a PDF or SVG page, a printer, or a recording.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/model/Colour.h"

namespace tarvo {

enum class BackgroundMode { Transparent, Opaque };
enum class RasterOp { CopyPen, NotXorPen };

enum class PenStyle { Solid, Dot, Null };
struct PenSpec {
  PenStyle style = PenStyle::Solid;
  std::int32_t width = 0;  // logical units; 0 is the thinnest line of the device
  Colour colour = 0;
  friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// Hatch styles with the numbers of the GDI hatched brushes.
enum class HatchStyle : int {
  Horizontal = 0,
  Vertical = 1,
  ForwardDiagonal = 2,
  BackwardDiagonal = 3,
  Cross = 4,
  DiagonalCross = 5
};
struct BrushSpec {
  enum class Kind { Hollow, Solid, Hatched } kind = Kind::Hollow;
  HatchStyle hatch = HatchStyle::Horizontal;
  Colour colour = 0;
  friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

// The fields of a GDI LOGFONT that the renderer sets. height is the cell
// height, width the average half-width character width, escapement and
// orientation in tenths of a degree; a face starting with '@' asks for the
// vertical-writing form. The face is Shift-JIS, NUL-terminated.
struct FontSpec {
  std::int32_t height = 0, width = 0, escapement = 0, orientation = 0, weight = 400;
  bool italic = false, underline = false, strikeOut = false;
  std::uint8_t charSet = 128, outPrecision = 4, clipPrecision = 16, quality = 2, pitchAndFamily = 0x32;
  std::array<char, 32> face{};
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};
using FontId = std::int32_t;  // 0 is no font

// Text alignment bits as GDI numbers them.
enum TextAlign : std::uint32_t {
  kAlignLeft = 0,
  kAlignTop = 0,
  kAlignRight = 2,
  kAlignCenter = 6,
  kAlignBottom = 8,
  kAlignBaseline = 24
};

// How logical units map to device units. Isotropic keeps x and y scales equal
// (the viewport extent shrinks on one axis as GDI does); LoMetric is 0.1 mm
// and Twips 1/1440 inch per logical unit, both with y up, from the device's
// resolution; Anisotropic uses the extents as given.
struct Mapping {
  enum class Mode { Text, Isotropic, Anisotropic, LoMetric, Twips } mode = Mode::Text;
  std::int32_t windowOrgX = 0, windowOrgY = 0;
  std::int32_t windowExtX = 1, windowExtY = 1;
  std::int32_t viewportOrgX = 0, viewportOrgY = 0;
  std::int32_t viewportExtX = 1, viewportExtY = 1;
  friend bool operator==(const Mapping&, const Mapping&) = default;
};

class Surface {
 public:
  virtual ~Surface() = default;

  // Every operation has a default that draws nothing, so that a surface
  // implements only what its device does (NullSurface implements nothing).

  // Printers and vector pages answer true: the render pass then never asks
  // for pending input and reads no pixels for fills.
  virtual bool IsPrinter() const { return false; }

  virtual void SetMapping(const Mapping& /*mapping*/) {}
  virtual Mapping GetMapping() const { return {}; }

  virtual void SetBkMode(BackgroundMode /*mode*/) {}
  virtual void SetBkColor(Colour /*colour*/) {}
  virtual void SetROP2(RasterOp /*op*/) {}

  // Pens and brushes are values; selecting one returns the one selected before.
  virtual PenSpec SelectPen(const PenSpec& /*pen*/) { return {}; }
  virtual BrushSpec SelectBrush(const BrushSpec& /*brush*/) { return {}; }

  virtual void MoveTo(std::int32_t /*x*/, std::int32_t /*y*/) {}
  // Draws from the current position to (x, y), without the last pixel.
  virtual void LineTo(std::int32_t /*x*/, std::int32_t /*y*/) {}
  virtual void Rectangle(std::int32_t /*left*/, std::int32_t /*top*/, std::int32_t /*right*/, std::int32_t /*bottom*/) {
  }
  virtual void Ellipse(std::int32_t /*left*/, std::int32_t /*top*/, std::int32_t /*right*/, std::int32_t /*bottom*/) {}
  // Counter-clockwise (as seen with y up) from the ray through the start
  // point to the ray through the end point.
  virtual void Arc(std::int32_t /*left*/, std::int32_t /*top*/, std::int32_t /*right*/, std::int32_t /*bottom*/,
                   std::int32_t /*xStart*/, std::int32_t /*yStart*/, std::int32_t /*xEnd*/, std::int32_t /*yEnd*/) {}

  virtual void SetPixelV(std::int32_t /*x*/, std::int32_t /*y*/, Colour /*colour*/) {}
  // Returns the colour actually set.
  virtual Colour SetPixel(std::int32_t /*x*/, std::int32_t /*y*/, Colour colour) { return colour; }
  // Nothing where the point lies outside the surface or it holds no pixels.
  virtual std::optional<Colour> GetPixel(std::int32_t /*x*/, std::int32_t /*y*/) { return std::nullopt; }
  // Surface mode: every pixel connected to (x, y) that has colour is painted
  // with the selected brush. Returns false when nothing could be filled.
  virtual bool ExtFloodFillSurface(std::int32_t /*x*/, std::int32_t /*y*/, Colour /*colour*/) { return false; }

  // 0 when the font cannot be made.
  virtual FontId CreateFont(const FontSpec& /*font*/) { return 0; }
  // Returns the font selected before (0 for the surface's own).
  virtual FontId SelectFont(FontId /*font*/) { return 0; }
  virtual void DeleteFont(FontId /*font*/) {}
  virtual void SetTextAlign(std::uint32_t /*align*/) {}
  virtual void SetTextColor(Colour /*colour*/) {}
  // text is Shift-JIS bytes.
  virtual void TextOut(std::int32_t /*x*/, std::int32_t /*y*/, std::string_view /*text*/) {}

  // Whether what is drawn from now on may still be read back (by a fill or
  // GetPixel) before the page ends. The render pass says no at its start when
  // its drawing holds no fill command; a surface that keeps a copy of its
  // page only to answer such reads may then stop keeping what follows.
  virtual void ExpectPixelReads(bool /*expected*/) {}

  // The render pass brackets its lines step with these. Between them a
  // surface may hold one-pixel lines back and draw them together, leaving
  // every pixel as drawing them one by one would; any other call, and the
  // end of the batch, draws what is held first.
  virtual void BeginLineBatch() {}
  virtual void EndLineBatch() {}
};

}  // namespace tarvo
