#pragma once
// A surface that buffers the calls it receives, compactly, to play them onto
// another surface later: the vector surface keeps its page here and hands the
// calls to its shadow raster only when a fill or a pixel read needs the
// pixels, so that a page without fills costs no raster work; the band surface
// sends each band its calls in such buffers.
//
// The buffer holds no pixels and gives out no fonts of its own: GetPixel
// answers nothing, flood fills fail, and CreateFont answers 0 (the font ids
// are the target's, which numbers them as it sees the same calls).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/platform/Surface.h"

namespace tarvo {

class CallBuffer final : public Surface {
 public:
  void SetMapping(const Mapping& mapping) override;
  void SetBkMode(BackgroundMode mode) override;
  void SetBkColor(Colour colour) override;
  void SetROP2(RasterOp op) override;
  PenSpec SelectPen(const PenSpec& pen) override;
  BrushSpec SelectBrush(const BrushSpec& brush) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void FillPolygon(std::span<const LogicalPoint> points) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override;
  FontId CreateFont(const FontSpec& font) override;
  FontId SelectFont(FontId font) override;
  void DeleteFont(FontId font) override;
  void SetTextAlign(std::uint32_t align) override;
  void SetTextColor(Colour colour) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  void BeginLineBatch() override;
  void EndLineBatch() override;

  // Makes every buffered call on target, in order; several targets may play
  // one buffer at once.
  void PlayOnto(Surface& target) const;
  // PlayOnto, then empties the buffer.
  void ReplayOnto(Surface& target);
  // Forgets what was drawn and keeps what sets the state (mapping, pens,
  // brushes, fonts, colours, the current position): a new blank page.
  void DropDrawing();
  // With false, what is drawn from now on is not kept (only the state is),
  // for a page whose pixels no one will read.
  void KeepDrawing(bool keep) { drawingKept_ = keep; }
  bool Empty() const { return bytes_.empty(); }

 protected:
  void DrawLineTo(std::int32_t x, std::int32_t y) override;

 private:
  enum class Op : std::uint8_t {
    SetMapping,
    SetBkMode,
    SetBkColor,
    SetROP2,
    SelectPen,
    SelectBrush,
    MoveTo,
    LineTo,
    Rectangle,
    Ellipse,
    Arc,
    SetPixelV,
    FillPolygon,
    CreateFont,
    SelectFont,
    DeleteFont,
    SetTextAlign,
    SetTextColor,
    TextOut,
    BeginLineBatch,
    EndLineBatch
  };
  // Each call is one byte for the operation and its arguments as variable
  // length numbers; points relative to the current position, which lines
  // move in small steps, so that a typical line takes a few bytes.
  void Put(Op op) { bytes_.push_back(static_cast<std::uint8_t>(op)); }
  void PutUnsigned(std::uint64_t v);
  void PutSigned(std::int64_t v);
  // A point relative to the last recorded move, which the replay tracks.
  void PutPoint(std::int32_t x, std::int32_t y);
  void PutMove(Op op, std::int32_t x, std::int32_t y);
  class Reader;

  std::vector<std::uint8_t> bytes_;
  // Mappings, fonts and texts are kept aside; a call holds their index.
  std::vector<Mapping> mappings_;
  std::vector<FontSpec> fonts_;
  std::string texts_;
  bool drawingKept_ = true;
  std::int32_t recordedX_ = 0, recordedY_ = 0;
};

}  // namespace tarvo
