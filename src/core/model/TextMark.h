#pragma once
// The outline of one text of a drawing that a search found, in drawing
// units: the four corners of the box the text stands in.
#include <array>

namespace tarvo {

struct TextMark {
  std::array<double, 4> x{}, y{};
  friend bool operator==(const TextMark&, const TextMark&) = default;
};

}  // namespace tarvo
