#pragma once
// Writes a file so that a failure leaves the old one whole: the bytes go to a
// temporary file in the same folder, which then replaces the target.
#include <cstdint>
#include <span>
#include <string>

namespace tarvo {

bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace tarvo
