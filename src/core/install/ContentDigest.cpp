#include "core/install/ContentDigest.h"

namespace tarvo {

std::uint64_t ContentDigest(std::span<const std::uint8_t> bytes) {
  std::uint64_t digest = 0xcbf29ce484222325ull;
  for (const std::uint8_t byte : bytes) {
    digest ^= byte;
    digest *= 0x100000001b3ull;
  }
  return digest;
}

}  // namespace tarvo
