#pragma once
// The checks of the printing dialogs' number fields, with the messages the
// user sees when a field does not pass: a whole number within a range, or any
// number.
#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

struct FieldCheck {
  std::optional<double> value;  // set when the field passed
  std::string message;          // why it did not
};

// Leading and trailing blanks are allowed; anything else must be the number.
FieldCheck CheckWholeNumber(std::string_view text, int lowest, int highest);
FieldCheck CheckNumber(std::string_view text);

}  // namespace tarvo
