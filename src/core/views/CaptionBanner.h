#pragma once
// The caption banner of a browse document: the caption in a small fixed-pitch
// Gothic face, black on white, at the top-left corner of the client area.
#include <cstdint>
#include <string>

#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// caption is UTF-8. Leaves the surface in the text mapping.
void DrawCaptionBanner(Surface& surface, const std::string& caption, const TextCodec& codec);

}  // namespace tarvo
