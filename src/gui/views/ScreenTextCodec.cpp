#include "gui/views/ScreenTextCodec.h"

#include "platform/IconvTextCodec.h"

namespace tarvo {

const TextCodec& ScreenTextCodec() {
  static const IconvTextCodec codec;
  return codec;
}

}  // namespace tarvo
