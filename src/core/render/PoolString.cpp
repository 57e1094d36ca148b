#include "core/render/PoolString.h"

#include <cstring>

namespace tarvo {

std::optional<std::string_view> PoolString(const RenderContext& c, const JwTextRecord& text) {
  const std::int64_t position = std::int64_t{text.stringParagraph} * 16 + text.stringOffset - c.stringPoolBase;
  if (c.stringPool == nullptr || position < 0 || position >= c.stringPoolLength) return std::nullopt;
  const auto* begin = reinterpret_cast<const char*>(c.stringPool + position);
  const auto available = static_cast<std::size_t>(c.stringPoolLength - position);
  const void* nul = std::memchr(begin, 0, available);
  const std::size_t length =
      nul == nullptr ? available : static_cast<std::size_t>(static_cast<const char*>(nul) - begin);
  return std::string_view(begin, length);
}

}  // namespace tarvo
