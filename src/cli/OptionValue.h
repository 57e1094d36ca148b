#pragma once
// An option's value as it was given and as its kind reads it.
#include <optional>
#include <string>
#include <vector>

#include "cli/OptionSyntax.h"

namespace tarvo::cli {

struct OptionValue {
  std::string text;
  std::vector<double> numbers;      // one number; two of a pair; a window's xmin, ymax, xmax, ymin
  std::optional<std::size_t> word;  // the index of the word; empty for the file of WordOrFile
};

// The value text gives the option, within its range; nothing when the text
// is no value of the option's kind.
std::optional<OptionValue> ReadOptionValue(const OptionSpec& option, const std::string& text);

}  // namespace tarvo::cli
