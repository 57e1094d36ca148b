#pragma once
// The 768-byte display state block that a container stores: the display
// fields of a RenderContext from the client rectangle to the print range mode.
#include <array>
#include <cstdint>
#include <span>

#include "core/document/JwcFormat.h"
#include "core/render/RenderContext.h"

namespace tarvo {

using DisplayStateBytes = std::array<std::uint8_t, jwc::kDisplayStateLength>;

DisplayStateBytes EncodeDisplayState(const RenderContext& context);
void DecodeDisplayState(std::span<const std::uint8_t, jwc::kDisplayStateLength> bytes, RenderContext& context);

// Replaces the first bytes.size() bytes (at most 768) of the context's display
// state; the fields beyond keep their values.
void OverlayDisplayState(std::span<const std::uint8_t> bytes, RenderContext& context);

}  // namespace tarvo
