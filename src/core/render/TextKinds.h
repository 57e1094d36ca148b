#pragma once
// The values of text kinds 1..10 that one texts step uses, from the text kind
// tables and the display properties (indexed 1..10, entry 0 unused).
#include <array>
#include <cstdint>

#include "core/render/RenderRequest.h"

namespace tarvo {

struct TextKindValues {
  std::array<double, kTextKindCount + 1> boxHeight{};         // drawing units, for culling
  std::array<std::int32_t, kTextKindCount + 1> fontHeight{};  // logical units
  std::array<std::int32_t, kTextKindCount + 1> fontWidth{};   // logical units, a half-width character
  std::array<std::int32_t, kTextKindCount + 1> fontWeight{};
};

TextKindValues ComputeTextKinds(const RenderRequest& request);

inline bool IsTextKind(int kind) { return kind >= 1 && kind <= kTextKindCount; }

}  // namespace tarvo
