#pragma once
// Byte-level helpers for Shift-JIS (code page 932) text held as bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

// True for the first byte of a double-byte character.
constexpr bool IsShiftJisLeadByte(std::uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The longest prefix of text of at most maxBytes bytes that does not split a
// double-byte character.
std::string_view CutShiftJis(std::string_view text, std::size_t maxBytes);

// text without leading and trailing white space: the single-byte white-space
// characters and the double-byte space (0x81 0x40).
std::string TrimShiftJis(std::string_view text);

// text with its single-byte letters a-z in upper case; the trail bytes of
// double-byte characters are left alone.
std::string UpperSingleByteLetters(std::string_view text);

// The bytes of a fixed-size field up to its first NUL (all of it when it has none).
std::string_view FieldText(const std::uint8_t* field, std::size_t size);

}  // namespace tarvo
