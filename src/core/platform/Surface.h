#pragma once
// The drawing operations the render pass needs, in integer logical units,
// modelled on a GDI device context. The render pass never knows which device
// it draws on: a raster image, a PDF or SVG page, a printer, or a recording.
//
// A back end implements the primitives (lines, polygon fills, pixels, text);
// the composite calls (polylines, rectangles, ellipses, arcs) have defaults
// built on them, which a back end overrides where its device has something
// better. The state the calls set (mapping, pen, brush, background, current
// position, text settings) is kept here once for every back end.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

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

// A point in logical units.
struct LogicalPoint {
  std::int32_t x = 0, y = 0;
  friend bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

// What the calls of a surface have set and selected, with the values a GDI
// device context starts with: a black pen of the thinnest width, a white
// solid brush, an opaque white background, copy mode, the current position at
// the origin, black text at the left top in the surface's own font.
struct SurfaceState {
  static constexpr BrushSpec kInitialBrush{BrushSpec::Kind::Solid, HatchStyle::Horizontal, Rgb(255, 255, 255)};

  Mapping mapping;
  PenSpec pen;
  BrushSpec brush = kInitialBrush;
  BackgroundMode bkMode = BackgroundMode::Opaque;
  Colour bkColour = Rgb(255, 255, 255);
  RasterOp rop = RasterOp::CopyPen;
  LogicalPoint position;  // where LineTo draws from
  std::uint32_t textAlign = kAlignLeft | kAlignTop;
  Colour textColour = 0;
  FontId font = 0;  // 0 is the surface's own
};

class Surface {
 public:
  virtual ~Surface() = default;

  // Printers and vector pages answer true: the render pass then never asks
  // for pending input and reads no pixels for fills.
  virtual bool IsPrinter() const { return false; }

  // What the calls below have set; the drawing calls draw with it.
  const SurfaceState& State() const { return state_; }

  // Each of these keeps its value in State(). A back end that must act on a
  // change overrides the call and calls Surface's own.
  virtual void SetMapping(const Mapping& mapping) { state_.mapping = mapping; }
  Mapping GetMapping() const { return state_.mapping; }
  virtual void SetBkMode(BackgroundMode mode) { state_.bkMode = mode; }
  virtual void SetBkColor(Colour colour) { state_.bkColour = colour; }
  virtual void SetROP2(RasterOp op) { state_.rop = op; }
  // Pens and brushes are values; selecting one returns the one selected before.
  virtual PenSpec SelectPen(const PenSpec& pen) { return std::exchange(state_.pen, pen); }
  virtual BrushSpec SelectBrush(const BrushSpec& brush) { return std::exchange(state_.brush, brush); }
  // Starts a figure at (x, y): a dotted pen's pattern starts again there.
  virtual void MoveTo(std::int32_t x, std::int32_t y) { state_.position = {x, y}; }
  virtual void SetTextAlign(std::uint32_t align) { state_.textAlign = align; }
  virtual void SetTextColor(Colour colour) { state_.textColour = colour; }

  // The primitives.
  // Draws from the current position to (x, y), without the last pixel, and
  // moves the current position there.
  void LineTo(std::int32_t x, std::int32_t y) {
    DrawLineTo(x, y);
    state_.position = {x, y};
  }
  virtual void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) = 0;
  // Fills the polygon through the points (the alternate rule: a point inside
  // an odd number of times is inside) with the selected brush. No outline; the
  // current position stays.
  virtual void FillPolygon(std::span<const LogicalPoint> points) = 0;
  // text is Shift-JIS bytes.
  virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;

  // The composite calls. None of them moves the current position but
  // Polyline; the defaults draw through MoveTo and LineTo, so that a dotted
  // pen starts its pattern again after them.
  // Returns the colour actually set.
  virtual Colour SetPixel(std::int32_t x, std::int32_t y, Colour colour);
  // MoveTo the first point, LineTo each of the others: the current position
  // ends at the last.
  virtual void Polyline(std::span<const LogicalPoint> points);
  // The box filled with the brush and outlined with the pen.
  virtual void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // The ellipse inscribed in the box, filled with the brush and outlined with the pen.
  virtual void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // Part of the outline of that ellipse, counter-clockwise (as seen with y
  // up) from the ray through the start point to the ray through the end
  // point; equal rays give the whole outline.
  virtual void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
                   std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd);

  // Pixels, which only some devices keep. Nothing where the point lies
  // outside the surface or it holds no pixels.
  virtual std::optional<Colour> GetPixel(std::int32_t /*x*/, std::int32_t /*y*/) { return std::nullopt; }
  // Surface mode: every pixel connected to (x, y) that has colour is painted
  // with the selected brush. Returns false when nothing could be filled.
  virtual bool ExtFloodFillSurface(std::int32_t /*x*/, std::int32_t /*y*/, Colour /*colour*/) { return false; }

  // 0 when the font cannot be made.
  virtual FontId CreateFont(const FontSpec& /*font*/) { return 0; }
  // Returns the font selected before (0 for the surface's own).
  virtual FontId SelectFont(FontId font) { return std::exchange(state_.font, font); }
  // Deleting the selected font leaves the surface's own font selected.
  virtual void DeleteFont(FontId font) {
    if (state_.font == font) state_.font = 0;
  }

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

 protected:
  // LineTo's line, from State().position to (x, y) with the selected pen;
  // LineTo moves the current position once it is drawn.
  virtual void DrawLineTo(std::int32_t x, std::int32_t y) = 0;

 private:
  // Strokes the polyline through points and puts the current position back.
  void Outline(std::span<const LogicalPoint> points);

  SurfaceState state_;
};

}  // namespace tarvo
