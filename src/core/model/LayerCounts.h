#pragma once
// How a drawing's layers are laid out: 16 groups of 16 layers each. An entity
// names its layer by one byte, its layer address, group * 16 + layer within
// the group; arrays over all layers are indexed by that address.

namespace tarvo {

inline constexpr int kGroupCount = 16;
inline constexpr int kLayersPerGroup = 16;
inline constexpr int kLayerCount = kGroupCount * kLayersPerGroup;

}  // namespace tarvo
