#include "core/render/TextRun.h"

#include <array>

#include "core/model/ShiftJis.h"
#include "core/render/LogicalUnits.h"

namespace tarvo {

void DrawTextOutline(Surface& surface, const TextRun& r) {
  const std::array<LogicalPoint, 5> corners{{{r.x1, r.y1},
                                             {r.x2, r.y2},
                                             {Saturate(r.x2 + r.hx), Saturate(r.y2 + r.hy)},
                                             {Saturate(r.x1 + r.hx), Saturate(r.y1 + r.hy)},
                                             {r.x1, r.y1}}};
  surface.Polyline(corners);
}

// Character q of g gaps sits at the start point plus q/g of the distance to
// where the last character starts (b half-width positions before the end
// point). A marked character takes one position whatever its byte count; a
// superscript is raised, a subscript stays on the baseline.
void DrawTextRun(Surface& surface, FontSlots& fonts, const TextRun& r) {
  const TextMeasure& m = r.measure;
  if (m.positions <= 0) return;
  const std::int64_t dx = std::int64_t{r.x2} - m.lastWidth * r.wx - r.x1;
  const std::int64_t dy = std::int64_t{r.y2} - m.lastWidth * r.wy - r.y1;
  const std::string_view s = r.text;

  std::int64_t f = 0, q = 0;
  std::size_t o = 0;
  char marker = 0;  // 'd' or 'u' while a marker waits for its character
  while (o < s.size()) {
    std::size_t bytes = 1;
    if (IsShiftJisLeadByte(static_cast<std::uint8_t>(s[o]))) {
      bytes = 2;
    } else if (IsMarkerAt(s, o)) {
      marker = s[o + 1];
      o += 2;
      if (f >= m.positions) return;
      continue;
    }
    // A lead byte at the very end has no second byte to send.
    const std::string_view character = s.substr(o, bytes);
    int slot = FontSlots::kOrdinary;
    if (marker != 0) slot = bytes == 1 ? FontSlots::kSingleByteMark : FontSlots::kDoubleByteMark;
    const std::int64_t ox = marker == 'u' ? r.sx : 0;
    const std::int64_t oy = marker == 'u' ? r.sy : 0;
    fonts.Select(slot);
    surface.TextOut(Saturate(r.x1 + ox + dx * q / m.gaps), Saturate(r.y1 + oy + dy * q / m.gaps), character);
    if (marker != 0) {
      ++q;
      marker = 0;
    } else {
      q += static_cast<std::int64_t>(bytes);
    }
    f += static_cast<std::int64_t>(bytes);
    if (f >= m.positions) return;
    o += bytes;
  }
}

}  // namespace tarvo
