#pragma once
// The fast path of the reader for finding drawings by their text: the title,
// the group and layer names and every text record with its string, read
// from a drawing, symbol or container stream without taking in the lines,
// arcs and points, which are skipped by the sizes the header gives. A file
// the full reader refuses is refused here too, with the same status.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/document/JwcReader.h"
#include "core/model/ByteSource.h"

namespace tarvo {

struct DrawingText {
  std::string string;  // Shift-JIS; empty when its address lies outside the pool
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint8_t kind = 0, layer = 0, flags = 0;
};

struct DrawingTexts {
  JwcReadStatus status = JwcReadStatus::Unreadable;
  bool isSymbol = false;
  std::string title;                        // trimmed, Shift-JIS
  std::array<std::string, 16> groupNames;   // empty for a symbol
  std::array<std::string, 256> layerNames;  // empty for a symbol
  std::vector<DrawingText> texts;           // every text record, in the file's order
};

DrawingTexts ReadDrawingTexts(ByteSource& source);

}  // namespace tarvo
