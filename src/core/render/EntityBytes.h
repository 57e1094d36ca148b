#pragma once
// The clamps every step applies to the pen and line type bytes of a record.
#include <algorithm>
#include <cstdint>

namespace tarvo {

inline constexpr int kHighestPen = 7;
inline constexpr int kHighestLineType = 10;
inline constexpr int kLineTypeSolid = 1;
inline constexpr int kLineTypeAuxiliary = 9;

// Pens above 7 draw with pen 7. The pen of a text kind comes from a signed
// header field; a negative one draws with pen 0 rather than outside the table.
inline int PenIndex(int pen) { return std::clamp(pen, 0, kHighestPen); }
inline int LineTypeIndex(std::uint8_t lineType) { return std::min<int>(lineType, kHighestLineType); }

}  // namespace tarvo
