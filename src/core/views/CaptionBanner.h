#pragma once
// The caption banner of a browse document: the caption in a small fixed-pitch
// Gothic face, black on white, at the top-left corner of the client area.
#include <cstdint>
#include <string>

#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// caption is UTF-8. Leaves the surface in the text mapping.
// pixelRatio: device pixels per pixel of the screen's layout (2 on a screen
// scaled twice), so that the banner keeps its size there.
void DrawCaptionBanner(Surface& surface, const std::string& caption, const TextCodec& codec, double pixelRatio = 1);

}  // namespace tarvo
