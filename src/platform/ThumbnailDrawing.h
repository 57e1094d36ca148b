#pragma once
// The picture of a drawing's paper fitted into size x size pixels, drawn as
// it prints, as an 8-bit RGBA PNG: what `tarvo-cli thumbnail` writes for the
// file manager and what the thumbnail view stores in the shared cache, drawn
// by this one function for both.
#include <cstdint>
#include <vector>

#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

struct ThumbnailDrawing {
  enum class Problem { None, NoPaper, NotEncoded } problem = Problem::None;
  std::vector<std::uint8_t> png;  // the whole file, without text keys
};

// messages hears what the print job has to say (a text that could not be drawn).
ThumbnailDrawing DrawThumbnail(CJwDoc& doc, int size, const TextCodec& codec, Prompts* messages);

}  // namespace tarvo
