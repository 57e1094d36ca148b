#pragma once
// The layer states a pass draws by, copied when it begins (the layer
// commands go on changing the document's own): which groups and layers are
// shown, and which are editable. The render pass and the print range read
// them through the two rules below.
#include <array>
#include <cstdint>

#include "core/model/LayerCounts.h"

namespace tarvo {

struct LayerVisibility {
  std::array<std::uint8_t, kGroupCount> groupVisible{};
  std::array<std::uint8_t, kLayerCount> layerVisible{};
  std::array<std::uint8_t, kGroupCount> groupEditable{};
  std::array<std::uint8_t, kLayerCount> layerEditable{};

  // The layer filter: the entity's group and layer are both shown.
  bool Shows(std::uint8_t layer) const {
    return groupVisible[layer / kLayersPerGroup] != 0 && layerVisible[layer] != 0;
  }
  // 1 for an entity on a display-only group or layer, else 0.
  int VariantOf(std::uint8_t layer) const {
    return groupEditable[layer / kLayersPerGroup] == 0 || layerEditable[layer] == 0 ? 1 : 0;
  }
};

}  // namespace tarvo
