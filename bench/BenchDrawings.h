#pragma once
// The generated drawings the benchmarks measure, made in one place so that
// each benchmark names the drawing it runs on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/DrawingBuilder.h"

namespace tarvo::bench {

// 1,000,000 lines, 100,000 arcs, 20,000 texts, 20,000 points spread over the
// whole A3 paper: the loader's drawing.
std::vector<std::uint8_t> LoaderDrawing();

// An A3 drawing of the given number of short lines (one in ten dashed), a
// tenth as many circles, arcs and tilted ellipses, a hundredth as many texts
// and points, spread over the whole paper: the benchmark drawing at any size.
fixtures::DrawingFields ScaledDrawingFields(std::size_t lines);
std::vector<std::uint8_t> ScaledDrawing(std::size_t lines);

// The 2,965 kanji of JIS level 1, each as its two Shift-JIS bytes, in code order.
std::vector<std::string> JisLevel1Kanji();

// The scaled drawing with texts of eight kanji each, taken in turn from those
// of JIS level 1, so that every text kind's font keeps them all: the drawing
// of the PDF's fonts.
std::vector<std::uint8_t> JapaneseTextDrawing(std::size_t lines);

// The scaled drawing at 300,000 lines: 30,000 arcs, 3,000 texts and 3,000
// points; the drawing of the render pass and view benchmarks.
std::vector<std::uint8_t> RenderDrawing();

// An A3 drawing of the size a working plan has: 20,000 short lines (one in ten
// dashed), 2,000 arcs, 1,000 texts and 500 points; the thumbnail's typical drawing.
std::vector<std::uint8_t> TypicalDrawing();

// An A3 drawing of 20,000 short lines (one in ten dashed), 2,000 arcs, 200
// texts and 200 points, each text of kSearchTextLength bytes: the search's
// drawing, whose texts the benchmark writes anew for every file.
inline constexpr std::size_t kSearchTextLength = 16;
fixtures::DrawingFields SearchDrawingFields();

// An A3 drawing of 30,000 short lines (one in ten dashed), a different one
// for each seed: the browse grid's drawings.
std::vector<std::uint8_t> GridDrawing(unsigned seed);

}  // namespace tarvo::bench
