#include "core/printing/NumberFields.h"

#include <charconv>
#include <cmath>

#include "core/printing/PrintingTexts.h"

namespace tarvo {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

FieldCheck CheckWholeNumber(std::string_view text, int lowest, int highest) {
  const std::string_view digits = Trimmed(text);
  const std::string_view unsignedPart = !digits.empty() && digits.front() == '+' ? digits.substr(1) : digits;
  long long value = 0;
  const auto [end, error] = std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), value);
  FieldCheck check;
  if (unsignedPart.empty() || error == std::errc::invalid_argument ||
      end != unsignedPart.data() + unsignedPart.size()) {
    check.message = printtexts::kNotAWholeNumber;
  } else if (error == std::errc::result_out_of_range || value < lowest || value > highest) {
    check.message =
        std::to_string(lowest) + printtexts::kRangeMiddle + std::to_string(highest) + printtexts::kWholeRangeEnd;
  } else {
    check.value = static_cast<double>(value);
  }
  return check;
}

FieldCheck CheckNumber(std::string_view text) {
  // from_chars reads the same whatever the locale's decimal point.
  std::string_view number = Trimmed(text);
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  FieldCheck check;
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    check.message = printtexts::kNotANumber;
  } else {
    check.value = value;
  }
  return check;
}

}  // namespace tarvo
