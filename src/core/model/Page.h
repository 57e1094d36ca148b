#pragma once
// A page: a named snapshot of a document's layer states. A state byte has
// bit 0 visible and bit 1 editable (0 hidden, 1 display only, 3 editable).
#include <array>
#include <cstdint>
#include <string>

#include "core/model/LayerCounts.h"

namespace tarvo {

inline constexpr std::uint8_t kStateVisible = 1;
inline constexpr std::uint8_t kStateEditable = 2;
inline constexpr std::uint8_t kStateShownEditable = kStateVisible | kStateEditable;

struct Page {
  std::string name;  // Shift-JIS
  std::array<std::uint8_t, kGroupCount> groupStates{};
  std::array<std::uint8_t, kLayerCount> layerStates{};  // by LayerAddress
  std::uint8_t writeGroup = 0;
  std::array<std::uint8_t, kGroupCount> groupWriteLayer{};  // a LayerAddress per group

  friend bool operator==(const Page&, const Page&) = default;
};

}  // namespace tarvo
