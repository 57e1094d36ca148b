#include "core/render/TextMeasure.h"

#include <algorithm>

#include "core/model/ShiftJis.h"

namespace tarvo {
namespace {

constexpr std::uint8_t kHalfWidthMiddleDot = 0xA5;

bool IsMiddleDotAt(std::string_view text, std::size_t o) {
  return o + 1 < text.size() && static_cast<std::uint8_t>(text[o]) == 0x81 &&
         static_cast<std::uint8_t>(text[o + 1]) == 0x45;
}

}  // namespace

// Trailing middle dots ("・" counts 2, "･" 1) fall outside the positions, so
// that a dotted leader after a word does not spread it; a string of at most
// one other character keeps them.
TextMeasure MeasureText(std::string_view text) {
  std::int64_t counted = 0, dots = 0, markerBytes = 0, marksOnDoubleBytes = 0, lastWidth = 0;
  std::size_t o = 0;
  while (o < text.size()) {
    const auto byte = static_cast<std::uint8_t>(text[o]);
    if (IsShiftJisLeadByte(byte)) {
      if (IsMiddleDotAt(text, o)) {
        dots += 2;
      } else {
        ++counted;
        dots = 0;
        lastWidth = 2;
      }
      o += 2;
    } else if (byte == kHalfWidthMiddleDot && dots % 2 == 0) {
      ++dots;
      ++o;
    } else if (IsMarkerAt(text, o)) {
      markerBytes += 2;
      if (IsShiftJisLeadByte(static_cast<std::uint8_t>(text[o + 2]))) ++marksOnDoubleBytes;
      o += 2;
    } else {
      ++counted;
      dots = 0;
      lastWidth = 1;
      ++o;
    }
  }
  const auto length = static_cast<std::int64_t>(text.size());
  TextMeasure m;
  m.positions = dots > 0 && counted <= 1 ? length : length - dots - markerBytes;
  m.lastWidth = lastWidth;
  m.gaps = std::max<std::int64_t>(m.positions - lastWidth - marksOnDoubleBytes, 1);
  m.singleByteMarks = markerBytes > 2 * marksOnDoubleBytes;
  m.doubleByteMarks = marksOnDoubleBytes > 0;
  return m;
}

}  // namespace tarvo
