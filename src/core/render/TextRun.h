#pragma once
// The layout of one drawing text on the surface: its characters spread from
// the start point so that the last one ends at the end point, sub- and
// superscript characters in the smaller slot fonts, and the outline box of a
// text too small to read.
#include <cstdint>
#include <string_view>

#include "core/platform/Surface.h"
#include "core/render/FontSlots.h"
#include "core/render/TextMeasure.h"

namespace tarvo {

// All in logical units. The vectors are held in 64 bits so that the sums and
// products of the layout cannot overflow; what reaches the surface saturates.
struct TextRun {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // start and end of the baseline
  std::int64_t hx = 0, hy = 0;                  // from the baseline to the tops of the characters
  std::int64_t wx = 0, wy = 0;                  // one half-width character along the baseline
  std::int64_t sx = 0, sy = 0;                  // the raise of a superscript: 6/16 of the height
  std::int32_t escapement = 0;                  // tenths of a degree
  std::string_view text;                        // Shift-JIS bytes, without the NUL
  TextMeasure measure;
};

// The parallelogram of the text's box with the selected pen.
void DrawTextOutline(Surface& surface, const TextRun& run);

// One TextOut per character with the slot fonts (made before by
// FontSlots::CreateNeeded for run.measure). Never reads past run.text.
void DrawTextRun(Surface& surface, FontSlots& fonts, const TextRun& run);

}  // namespace tarvo
