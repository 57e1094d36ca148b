#pragma once
// A surface that keeps the calls it receives, compactly, to replay them on
// another surface later. The vector surface records its page here and hands
// the recording to its shadow raster only when a fill or a pixel read needs
// the pixels, so that a page without fills costs no raster work.
//
// The recording holds no pixels and gives out no fonts of its own: GetPixel
// answers nothing, flood fills fail, and CreateFont answers 0 (the font ids
// are the replay target's, which numbers them as it sees the same calls).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/Surface.h"

namespace tarvo {

class SurfaceRecording final : public Surface {
 public:
  bool IsPrinter() const override { return false; }
  void SetMapping(const Mapping& mapping) override;
  Mapping GetMapping() const override { return mapping_; }
  void SetBkMode(BackgroundMode mode) override;
  void SetBkColor(Colour colour) override;
  void SetROP2(RasterOp op) override;
  PenSpec SelectPen(const PenSpec& pen) override;
  BrushSpec SelectBrush(const BrushSpec& brush) override;
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
  void Arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::int32_t xStart,
           std::int32_t yStart, std::int32_t xEnd, std::int32_t yEnd) override;
  void SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override;
  Colour SetPixel(std::int32_t x, std::int32_t y, Colour colour) override;
  std::optional<Colour> GetPixel(std::int32_t, std::int32_t) override { return std::nullopt; }
  bool ExtFloodFillSurface(std::int32_t, std::int32_t, Colour) override { return false; }
  FontId CreateFont(const FontSpec& font) override;
  FontId SelectFont(FontId font) override;
  void DeleteFont(FontId font) override;
  void SetTextAlign(std::uint32_t align) override;
  void SetTextColor(Colour colour) override;
  void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;

  // Makes every recorded call on target, in order, and empties the recording.
  void ReplayOnto(Surface& target);
  // Forgets what was drawn and keeps what sets the state (mapping, pens,
  // brushes, fonts, colours, the current position): a new blank page.
  void DropDrawing();
  bool Empty() const { return commands_.empty(); }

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
    CreateFont,
    SelectFont,
    DeleteFont,
    SetTextAlign,
    SetTextColor,
    TextOut
  };
  // Mappings, fonts and texts are kept aside; a command holds their index.
  struct Command {
    Op op;
    std::array<std::int32_t, 8> args;
  };
  static bool Draws(Op op);
  void Add(Op op, std::array<std::int32_t, 8> args) { commands_.push_back({op, args}); }
  void Play(const Command& command, Surface& target) const;

  std::vector<Command> commands_;
  std::vector<Mapping> mappings_;
  std::vector<FontSpec> fonts_;
  std::string texts_;
  Mapping mapping_;
  PenSpec pen_;
  BrushSpec brush_;
  FontId selectedFont_ = 0;
  std::int32_t currentX_ = 0, currentY_ = 0;
};

}  // namespace tarvo
