#pragma once
// The fill command a drawing carries as a text: "$Paint", a brush letter,
// then optionally "_" and three hexadecimal digits of an explicit colour.
#include <optional>
#include <string_view>

#include "core/model/Colour.h"
#include "core/model/DrawingTables.h"
#include "core/platform/Surface.h"

namespace tarvo {

// A text whose string starts with "$Paint" is a fill command.
inline bool IsFillCommand(std::string_view text) { return text.substr(0, 6) == "$Paint"; }

// Whether any text of the drawing is a fill command.
bool HasFillCommands(const DrawingTables& drawing);

// Solid, or hatched by the letter at byte 6 (V, H, F, B, C, D), in colour.
BrushSpec FillBrushOf(std::string_view command, Colour colour);

// The colour of bytes 8..10 when byte 7 is "_": each digit's value modulo 16,
// times 16 (so "F" gives 240). Bytes past the end of the string count as NUL.
std::optional<Colour> ExplicitFillColour(std::string_view command);

}  // namespace tarvo
