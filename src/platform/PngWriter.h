#pragma once
// Writes an image as a PNG file quickly: the rows unfiltered, in bands that
// are compressed side by side on the processor's cores and joined into the
// one compressed stream the format holds. At the fastest level a large
// drawing's picture encodes in a fraction of the time a single stream takes,
// for a file a little larger; level 9 makes the smallest files.
#include <QImage>

#include "platform/OutputSink.h"

namespace tarvo {

inline constexpr int kFastestPngLevel = 1;

// An opaque image becomes 8-bit RGB, one with an alpha channel 8-bit RGBA;
// its dots per metre are kept. level is zlib's, 0 (stored) to 9. False when
// the image is empty or the sink refused bytes; std::bad_alloc without memory.
bool WritePng(const QImage& image, int level, OutputSink& sink);

}  // namespace tarvo
