#pragma once
// How a drawing opened from a search result shows the text that was found:
// the box the text stands in, and a view window around it that leaves room
// to see where in the drawing it is.
#include "core/document/CJwDoc.h"
#include "core/document/DrawingTextReader.h"
#include "core/model/DrawingTables.h"
#include "core/model/DrawingWindow.h"
#include "core/model/TextMark.h"

namespace tarvo {

// The box of text: along its baseline, as high as its kind's characters
// (centred on the baseline when it is written vertically). A text of a kind
// without a height gets a square box as high as its baseline is long.
TextMark MarkOfText(const DrawingText& text, const DrawingTables& tables);

// A square window centred on the mark, kFoundTextMargin times its larger
// side wide and high, and never smaller than a tenth of the frame's longer
// side. The view fits it into its client centred, showing more on the
// client's longer side.
inline constexpr double kFoundTextMargin = 4;
DrawingWindow WindowAroundMark(const TextMark& mark, const DrawingWindow& frame);

// Zooms a loaded document to text and marks it.
void ShowFoundText(CJwDoc& document, const DrawingText& text);

}  // namespace tarvo
