#pragma once
// The length-prefixed string of the page set files and the order file: one
// length byte below 255; else 0xFF and a 16-bit length below 65534; else
// 0xFF, 0xFFFF and a 32-bit length; then the bytes, no terminator. A reader
// that meets 0xFFFE after the 0xFF byte (the mark of a wide string) reads the
// prefix again. All integers little-endian.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/SourceReader.h"

namespace tarvo {

// Appends the prefix and the bytes of text.
void AppendLengthPrefixed(std::vector<std::uint8_t>& out, std::string_view text);

// The next string; nothing when the prefix or the bytes it announces go past
// the end, or when it announces more than longest bytes (the position is
// then unspecified). Nothing is allocated before the length was checked.
std::optional<std::string> ReadLengthPrefixed(SourceReader& reader, std::size_t longest);

}  // namespace tarvo
