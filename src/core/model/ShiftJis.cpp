#include "core/model/ShiftJis.h"

#include <vector>

namespace tarvo {
namespace {

bool IsSingleByteSpace(std::uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string_view CutShiftJis(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = IsShiftJisLeadByte(static_cast<std::uint8_t>(text[end])) ? 2 : 1;
    if (end + width > maxBytes || end + width > text.size()) break;
    end += width;
  }
  return text.substr(0, end);
}

std::string TrimShiftJis(std::string_view text) {
  // Walk characters from the front so that a trail byte is never taken for
  // the start of a double-byte space.
  std::size_t begin = 0, end = 0, i = 0;
  bool seenInk = false;
  while (i < text.size()) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    std::size_t width = 1;
    bool space = IsSingleByteSpace(c);
    if (IsShiftJisLeadByte(c) && i + 1 < text.size()) {
      width = 2;
      space = c == 0x81 && static_cast<std::uint8_t>(text[i + 1]) == 0x40;
    }
    if (!space) {
      if (!seenInk) begin = i;
      seenInk = true;
      end = i + width;
    }
    i += width;
  }
  return seenInk ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::string UpperSingleByteLetters(std::string_view text) {
  std::string upper(text);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(upper[i]);
    if (IsShiftJisLeadByte(c)) {
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      upper[i] = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

std::string_view FieldText(const std::uint8_t* field, std::size_t size) {
  std::size_t n = 0;
  while (n < size && field[n] != 0) ++n;
  return {reinterpret_cast<const char*>(field), n};
}

}  // namespace tarvo
