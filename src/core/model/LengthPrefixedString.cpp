#include "core/model/LengthPrefixedString.h"

namespace tarvo {
namespace {

constexpr std::uint8_t kLongerLength = 0xFF;
constexpr std::uint16_t kWideStringMark = 0xFFFE;
constexpr std::uint16_t kLongestLength = 0xFFFF;

std::optional<std::uint32_t> ReadLength(SourceReader& reader) {
  // Each wide-string mark consumes three bytes, so this ends with the data.
  for (;;) {
    const auto first = reader.Read<std::uint8_t>();
    if (!first) return std::nullopt;
    if (*first != kLongerLength) return *first;
    const auto second = reader.Read<std::uint16_t>();
    if (!second) return std::nullopt;
    if (*second == kWideStringMark) continue;
    if (*second != kLongestLength) return *second;
    return reader.Read<std::uint32_t>();
  }
}

}  // namespace

void AppendLengthPrefixed(std::vector<std::uint8_t>& out, std::string_view text) {
  const std::size_t n = text.size();
  if (n < kLongerLength) {
    out.push_back(static_cast<std::uint8_t>(n));
  } else {
    out.push_back(kLongerLength);
    if (n < kWideStringMark) {
      AppendLE<std::uint16_t>(out, static_cast<std::uint16_t>(n));
    } else {
      AppendLE<std::uint16_t>(out, kLongestLength);
      AppendLE<std::uint32_t>(out, static_cast<std::uint32_t>(n));
    }
  }
  out.insert(out.end(), text.begin(), text.end());
}

std::optional<std::string> ReadLengthPrefixed(SourceReader& reader, std::size_t longest) {
  const auto length = ReadLength(reader);
  if (!length || *length > longest || *length > reader.Remaining()) return std::nullopt;
  std::string text(*length, '\0');
  if (!reader.ReadBytes(reinterpret_cast<std::uint8_t*>(text.data()), text.size())) return std::nullopt;
  return text;
}

}  // namespace tarvo
