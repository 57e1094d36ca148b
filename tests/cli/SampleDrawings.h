#pragma once
// The drawings committed under samples/, described once so that the
// generator writes them and the tests can check them against it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/TextCodec.h"

namespace tarvo::samples {

struct SampleFile {
  std::string name;
  std::vector<std::uint8_t> jwc;  // for a container: the drawing it wraps
  bool container = false;
};

std::vector<SampleFile> SampleFiles(const TextCodec& codec);

// Not a committed sample: an A3 drawing of straight lines at known places for
// measuring printed pages (see PrintTargetLines), with group 1 and group 2
// named so that the page wizard gives them pages of their own.
std::vector<std::uint8_t> PrintTargetDrawing(const TextCodec& codec);

}  // namespace tarvo::samples
