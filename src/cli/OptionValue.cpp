#include "cli/OptionValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "core/printing/NumberFields.h"

namespace tarvo::cli {
namespace {

std::optional<double> WholeNumberIn(std::string_view text, double lowest, double highest) {
  return CheckWholeNumber(text, static_cast<int>(lowest), static_cast<int>(highest)).value;
}

std::optional<double> NumberIn(std::string_view text, double lowest, double highest) {
  const std::optional<double> value = CheckNumber(text).value;
  if (!value || *value < lowest || *value > highest) return std::nullopt;
  return value;
}

// "XMIN,YMAX,XMAX,YMIN": four finite numbers and nothing else, with some width and height.
std::optional<std::vector<double>> WindowOf(const std::string& text) {
  std::istringstream in(text);
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  char c1 = 0, c2 = 0, c3 = 0;
  if (!(in >> xmin >> c1 >> ymax >> c2 >> xmax >> c3 >> ymin) || c1 != ',' || c2 != ',' || c3 != ',') {
    return std::nullopt;
  }
  if (!(in >> std::ws).eof()) return std::nullopt;  // a fifth value, or anything else after the fourth
  if (!std::isfinite(xmin) || !std::isfinite(ymax) || !std::isfinite(xmax) || !std::isfinite(ymin)) {
    return std::nullopt;
  }
  if (!(xmax > xmin) || !(ymax > ymin)) return std::nullopt;
  return std::vector<double>{xmin, ymax, xmax, ymin};
}

bool SameText(std::string_view a, std::string_view b, bool anyCase) {
  if (!anyCase) return a == b;
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::size_t> WordOf(const OptionSpec& option, std::string_view text) {
  for (std::size_t i = 0; i < option.words.size(); ++i) {
    if (SameText(option.words[i], text, option.wordsInAnyCase)) return i;
  }
  return std::nullopt;
}

bool NamesFile(const OptionSpec& option, std::string_view text) {
  const std::size_t suffix = option.fileSuffix.size();
  return text.size() > suffix && SameText(text.substr(text.size() - suffix), option.fileSuffix, true);
}

}  // namespace

std::optional<OptionValue> ReadOptionValue(const OptionSpec& option, const std::string& text) {
  OptionValue value{text, {}, {}};
  switch (option.kind) {
    case ValueKind::None:
    case ValueKind::Text:
      return value;
    case ValueKind::NonEmptyText:
      if (text.empty()) return std::nullopt;
      return value;
    case ValueKind::WholeNumber:
    case ValueKind::Number: {
      const auto number = option.kind == ValueKind::WholeNumber ? WholeNumberIn(text, option.lowest, option.highest)
                                                                : NumberIn(text, option.lowest, option.highest);
      if (!number) return std::nullopt;
      value.numbers = {*number};
      return value;
    }
    case ValueKind::NumberPair: {
      const std::size_t x = text.find('x');
      if (x == std::string::npos) return std::nullopt;
      const auto first = WholeNumberIn(std::string_view(text).substr(0, x), option.lowest, option.highest);
      const auto second = WholeNumberIn(std::string_view(text).substr(x + 1), option.lowest, option.highest);
      if (!first || !second) return std::nullopt;
      value.numbers = {*first, *second};
      return value;
    }
    case ValueKind::Window: {
      auto window = WindowOf(text);
      if (!window) return std::nullopt;
      value.numbers = std::move(*window);
      return value;
    }
    case ValueKind::Word:
    case ValueKind::WordOrFile:
      value.word = WordOf(option, text);
      if (value.word || (option.kind == ValueKind::WordOrFile && NamesFile(option, text))) return value;
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tarvo::cli
