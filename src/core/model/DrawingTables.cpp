#include "core/model/DrawingTables.h"

#include <cstring>

namespace tarvo {

std::optional<std::string_view> DrawingTables::StringOf(const JwTextRecord& text) const {
  const std::int64_t position = std::int64_t{text.stringParagraph} * 16 + text.stringOffset - stringPoolBase;
  if (stringPool == nullptr || position < 0 || position >= stringPoolLength) return std::nullopt;
  const auto* begin = reinterpret_cast<const char*>(stringPool + position);
  const auto available = static_cast<std::size_t>(stringPoolLength - position);
  const void* nul = std::memchr(begin, 0, available);
  const std::size_t length =
      nul == nullptr ? available : static_cast<std::size_t>(static_cast<const char*>(nul) - begin);
  return std::string_view(begin, length);
}

}  // namespace tarvo
