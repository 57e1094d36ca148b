#pragma once
// A 64-bit digest of a file's bytes (FNV-1a): enough to tell whether a file
// still holds what the installation wrote, not a protection against anyone
// who would forge it.
#include <cstdint>
#include <span>

namespace tarvo {

std::uint64_t ContentDigest(std::span<const std::uint8_t> bytes);

}  // namespace tarvo
