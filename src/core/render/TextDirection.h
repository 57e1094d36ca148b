#pragma once
// Which way a drawing text runs: the culling of its box in drawing units, and
// the escapement and the height and width vectors of its run on the surface.
#include <cstdint>

#include "core/model/DrawingWindow.h"
#include "core/model/JwRecords.h"
#include "core/render/TextRun.h"

namespace tarvo {

// True when the text, whose characters are boxHeight drawing units high, lies
// wholly outside the window. The box is judged by the quadrant the baseline
// runs into.
bool TextIsOutside(const JwTextRecord& text, double boxHeight, const DrawingWindow& window);

// Sets the run's escapement, height, width and superscript vectors from its
// logical endpoints (set before), the record's direction and the slot 0 font
// height and width.
void SetRunDirection(TextRun& run, const JwTextRecord& text, std::int32_t height, std::int32_t width);

}  // namespace tarvo
