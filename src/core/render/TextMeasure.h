#pragma once
// How a drawing text's characters spread over its baseline: the number of
// half-width positions, the gaps between first and last character, and which
// sub- and superscript fonts it needs. Strings are Shift-JIS bytes with "^d"
// (subscript) and "^u" (superscript) markers before a character.
#include <cstdint>
#include <string_view>

namespace tarvo {

struct TextMeasure {
  std::int64_t positions = 0;  // n: the bytes laid out (markers and trailing middle dots excluded)
  std::int64_t gaps = 1;       // g: at least 1
  std::int64_t lastWidth = 0;  // b: bytes of the last counted character (0 without one)
  bool singleByteMarks = false;
  bool doubleByteMarks = false;
};

TextMeasure MeasureText(std::string_view text);

// A sub- or superscript marker at offset o: '^', 'd' or 'u', and a character after it.
inline bool IsMarkerAt(std::string_view text, std::size_t o) {
  return o + 2 < text.size() && text[o] == '^' && (text[o + 1] == 'd' || text[o + 1] == 'u');
}

}  // namespace tarvo
