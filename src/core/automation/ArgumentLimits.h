#pragma once
// The longest texts the members take. A text longer than the field it fills
// can ever hold (a path beyond the system's limit, a title no set can have)
// is refused before anything is done with it, with an error that names the
// limit: shown, converted or compared, a text of megabytes would keep the
// interface thread from the user and every other client for minutes.
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/automation/AutomationErrors.h"

namespace tarvo {

// The longest path the system opens: PATH_MAX less its terminating NUL.
inline constexpr std::size_t kLongestPath = 4095;
// A document type's file-new name ("JWC") and a dialog's title.
inline constexpr std::size_t kLongestTypeName = 255;
inline constexpr std::size_t kLongestDialogTitle = 255;

struct TextLimit {
  std::size_t longest;
  bool characters;        // counted in characters; else in bytes of UTF-8
  std::string_view what;  // what the text is, for the error
};

// The limit of the text argument at index of the interface's member; null
// for an argument that is no text of a member.
const TextLimit* TextLimitOf(std::string_view interfaceName, std::string_view member, std::size_t index);

// Nothing when the text (UTF-8) fits its argument's limit, or the argument
// has none; otherwise the error naming the limit.
std::optional<AutomationError> CheckTextArgument(std::string_view interfaceName, std::string_view member,
                                                 std::size_t index, std::string_view utf8);

}  // namespace tarvo
