#pragma once
// The text keys of a PNG file, read and added at the level of its chunks: the
// shared thumbnail cache keeps the address and time of each picture's file in
// them. Plain ASCII values go into tEXt chunks, others into uncompressed iTXt
// chunks (UTF-8); compressed texts are not read.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvo {

struct PngText {
  std::string key;    // Latin-1 letters, 1-79 of them
  std::string value;  // UTF-8
  bool operator==(const PngText&) const = default;
};

// The texts of a whole PNG (signature, header first, every chunk within the
// bytes with its check sum right, an end chunk); nothing for anything else.
std::optional<std::vector<PngText>> ReadPngText(std::span<const std::uint8_t> png);

// png with texts put right after its header chunk; empty when png does not
// start with a PNG header.
std::vector<std::uint8_t> WithPngText(std::span<const std::uint8_t> png, const std::vector<PngText>& texts);

// A whole PNG of one transparent pixel.
std::vector<std::uint8_t> OnePixelPng();

}  // namespace tarvo
