#pragma once
// A surface that puts nothing anywhere: the render pass runs its whole walk
// (clipping, pens, fonts, fills) without the cost of a device. It keeps what
// is selected, makes every font it is asked for and reads every pixel as
// white paper, so that no branch of a pass is skipped for want of a device;
// its shapes are not even cut into lines. The fuzz target draws onto it, and
// the benchmarks measure a pass's own work with it.

#include "core/platform/Surface.h"

namespace tarvo {

class NullSurface final : public Surface {
 public:
  explicit NullSurface(bool printer = false) : printer_(printer) {}

  bool IsPrinter() const override { return printer_; }
  void SetPixelV(std::int32_t, std::int32_t, Colour) override {}
  void FillPolygon(std::span<const LogicalPoint>) override {}
  void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
  void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
           std::int32_t) override {}
  std::optional<Colour> GetPixel(std::int32_t, std::int32_t) override { return Rgb(255, 255, 255); }
  bool ExtFloodFillSurface(std::int32_t, std::int32_t, Colour) override { return true; }
  // Ids stay positive however many fonts a long fuzzing run asks for.
  FontId CreateFont(const FontSpec&) override { return fontsMade_ = fontsMade_ % 1000000 + 1; }

 protected:
  void DrawLineTo(std::int32_t, std::int32_t) override {}

 private:
  bool printer_;
  FontId fontsMade_ = 0;
};

}  // namespace tarvo
