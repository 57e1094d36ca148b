#pragma once
// The texts of the project tree: one branch per loaded drawing, its 16 layer
// groups and their 16 layers each.
#include <span>
#include <string>
#include <string_view>

#include "core/platform/TextCodec.h"

namespace tarvo {

inline constexpr std::size_t kProjectGroupNameLength = 16;
inline constexpr std::size_t kProjectLayerNameLength = 8;

// "JWC (" name ")": the file name upper-cased, without a final ".JWC".
std::string ProjectDrawingText(std::string_view path);
// "G-%1X (%s)" with group g's name (the first 16 bytes of its entry).
std::string ProjectGroupText(int group, std::span<const std::uint8_t> groupNames, const TextCodec& codec);
// "L-%1X (%s)" with layer l of group g's name (entry 16 x g + l, its first 8 bytes).
std::string ProjectLayerText(int group, int layer, std::span<const std::uint8_t> layerNames, const TextCodec& codec);

}  // namespace tarvo
