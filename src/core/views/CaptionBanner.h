#pragma once
// The banner at the top-left corner of a browse window: the caption of the
// drawing it shows, or, when the file could not be read, the file's name and
// why, in a small fixed-pitch Gothic face, black on white, one line under
// the other.
#include <cstdint>
#include <string>
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

// What the view of document shows in its banner (UTF-8 lines): the caption
// of a loaded browse document; the name and the reason's lines after a
// failed read; nothing otherwise.
std::vector<std::string> BannerLines(CJwDoc& document);

// The same after a failed read, in one line for the status bar ("name: why");
// empty when the document read its file or read none.
std::string ReadFailureLine(CJwDoc& document);

// The height of one line of the banner at a pixel ratio.
std::int32_t BannerLineHeight(double pixelRatio);

// Leaves the surface in the text mapping. pixelRatio: device pixels per
// pixel of the screen's layout (2 on a screen scaled twice), so that the
// banner keeps its size there.
void DrawBanner(Surface& surface, const std::vector<std::string>& lines, const TextCodec& codec, double pixelRatio = 1);

}  // namespace tarvo
