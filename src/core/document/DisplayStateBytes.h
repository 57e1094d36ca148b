#pragma once
// The 768-byte display state block that a container stores: the fields of a
// document's display state, from the client rectangle to the print range mode.
#include <array>
#include <cstdint>
#include <span>

#include "core/document/JwcFormat.h"
#include "core/model/DisplayState.h"

namespace tarvo {

using DisplayStateBytes = std::array<std::uint8_t, jwc::kDisplayStateLength>;

DisplayStateBytes EncodeDisplayState(const DisplayState& state);
void DecodeDisplayState(std::span<const std::uint8_t, jwc::kDisplayStateLength> bytes, DisplayState& state);

// Replaces the first bytes.size() bytes (at most 768) of the display state;
// the fields beyond keep their values.
void OverlayDisplayState(std::span<const std::uint8_t> bytes, DisplayState& state);

}  // namespace tarvo
