#pragma once
// One complete zlib stream of some bytes, as PDF streams hold them.
#include <string>
#include <string_view>

namespace tarvo {

// level is zlib's, 1 (fastest) to 9; std::bad_alloc without memory.
std::string DeflateStream(std::string_view bytes, int level);

}  // namespace tarvo
