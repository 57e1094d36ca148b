#pragma once
// The code page 932 codec the views draw and convert their texts with.
#include "core/platform/TextCodec.h"

namespace tarvo {

const TextCodec& ScreenTextCodec();

}  // namespace tarvo
