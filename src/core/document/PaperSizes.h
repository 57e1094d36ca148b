#pragma once
// The paper codes of a drawing header: the long side in millimetres and the
// name the status bar shows.
#include <cstdint>
#include <string_view>

namespace tarvo {

// Long side in mm for a paper code; 0 for the codes that name no paper (5 to
// 7) and for codes outside the table (negative or above 14).
int PaperLongMm(std::int32_t paperCode);
// "A0" ... "100m"; the empty text for codes that name no paper.
std::string_view PaperName(std::int32_t paperCode);

}  // namespace tarvo
