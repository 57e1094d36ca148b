#pragma once
// The visibility and editability of the layer groups and layers, and
// the rules the layer bars follow: the button state of a group or layer and
// the hidden → display-only → editable → hidden cycle.
#include <cstdint>

#include "core/model/LayerButtons.h"

namespace tarvo {

// The five arrays of a document. For a drawing they lie inside its header
// bytes, so saving the header saves them.
struct LayerStateArrays {
  std::uint8_t* groupVisible = nullptr;     // [kGroupCount]
  std::uint8_t* layerVisible = nullptr;     // [kLayerCount], by layer address
  std::uint8_t* groupEditable = nullptr;    // [kGroupCount]
  std::uint8_t* layerEditable = nullptr;    // [kLayerCount]
  std::uint8_t* groupWriteLayer = nullptr;  // [kGroupCount], a layer address each
};

// The state a button shows for flags, unless it is the write one.
LayerButtonState ButtonStateOf(std::uint8_t visible, std::uint8_t editable);

// One step of the cycle on a pair of flags; returns the new state.
LayerButtonState CycleFlags(std::uint8_t& visible, std::uint8_t& editable);

// The state that the "all" commands give everything, decided by the
// reference group's (or layer's) flags.
LayerButtonState NextStateForAll(std::uint8_t visible, std::uint8_t editable);

// Sets a pair of flags to show state (hidden, display-only or editable).
void SetFlagsForState(LayerButtonState state, std::uint8_t& visible, std::uint8_t& editable);

}  // namespace tarvo
