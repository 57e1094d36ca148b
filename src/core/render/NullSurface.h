#pragma once
// A surface that puts nothing anywhere: the render pass runs its whole walk
// (clipping, pens, fonts, fills) without the cost of a device. It keeps what
// is selected, makes every font it is asked for and reads every pixel as
// white paper, so that no branch of a pass is skipped for want of a device.
// The fuzz target draws onto it, and the benchmarks measure a pass's own work
// with it.
#include <utility>

#include "core/platform/Surface.h"

namespace tarvo {

class NullSurface final : public Surface {
 public:
  explicit NullSurface(bool printer = false) : printer_(printer) {}

  bool IsPrinter() const override { return printer_; }
  void SetMapping(const Mapping& mapping) override { mapping_ = mapping; }
  Mapping GetMapping() const override { return mapping_; }
  PenSpec SelectPen(const PenSpec& pen) override { return std::exchange(pen_, pen); }
  BrushSpec SelectBrush(const BrushSpec& brush) override { return std::exchange(brush_, brush); }
  std::optional<Colour> GetPixel(std::int32_t, std::int32_t) override { return Rgb(255, 255, 255); }
  bool ExtFloodFillSurface(std::int32_t, std::int32_t, Colour) override { return true; }
  // Ids stay positive however many fonts a long fuzzing run asks for.
  FontId CreateFont(const FontSpec&) override { return fontsMade_ = fontsMade_ % 1000000 + 1; }
  FontId SelectFont(FontId font) override { return std::exchange(font_, font); }

 private:
  bool printer_;
  Mapping mapping_;
  PenSpec pen_;
  BrushSpec brush_;
  FontId font_ = 0;
  FontId fontsMade_ = 0;
};

}  // namespace tarvo
