#include "platform/Deflate.h"

#include <zlib.h>

#include <new>

namespace tarvo {

std::string DeflateStream(std::string_view bytes, int level) {
  uLongf length = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(length, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), level) != Z_OK) {
    throw std::bad_alloc();
  }
  out.resize(length);
  return out;
}

}  // namespace tarvo
