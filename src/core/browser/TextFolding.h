#pragma once
// The form in which drawing texts and typed words are compared: Shift-JIS
// (code page 932) taken apart into characters, each folded so that the
// full-width and half-width forms of a character, and small and capital
// letters, compare equal. A byte that cannot start a character, or a lead
// byte without a trail byte, becomes a character that matches nothing, so
// that damaged text neither breaks the search nor lets a word match across
// the halves of a double-byte character.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvo {

// One folded character: a single byte, or lead byte x 256 + trail byte.
using FoldedChar = std::uint16_t;

// What a byte sequence that is not Shift-JIS becomes; no word holds it.
inline constexpr FoldedChar kUnmatchableChar = 0xFFFF;

// Appends the folded characters of text to out.
void AppendFolded(std::string_view shiftJis, std::vector<FoldedChar>& out);

}  // namespace tarvo
