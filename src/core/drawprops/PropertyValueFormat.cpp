#include "core/drawprops/PropertyValueFormat.h"

#include <charconv>
#include <limits>

namespace tarvo {
namespace {

bool IsScanfSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A scanf-like reader over text: each conversion skips leading white space.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Int(std::int32_t& value) {
    SkipSpace();
    bool negative = false;
    if (p_ < end_ && (*p_ == '+' || *p_ == '-')) negative = *p_++ == '-';
    std::uint64_t magnitude = 0;
    const auto [next, ec] = std::from_chars(p_, end_, magnitude);
    if (ec != std::errc()) return false;
    // Out of the int32 range: not taken.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) return false;
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
    p_ = next;
    return true;
  }

  bool Double(double& value) {
    SkipSpace();
    const char* start = p_;
    if (start < end_ && *start == '+') {
      ++start;
      if (start < end_ && *start == '-') return false;
    }
    double parsed = 0;
    const auto [next, ec] = std::from_chars(start, end_, parsed, std::chars_format::general);
    if (ec != std::errc()) return false;
    value = parsed;
    p_ = next;
    return true;
  }

  bool Literal(char c) {
    if (p_ >= end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

 private:
  void SkipSpace() {
    while (p_ < end_ && IsScanfSpace(*p_)) ++p_;
  }
  const char* p_;
  const char* end_;
};

template <typename T, typename Read>
std::size_t ParseList(std::string_view text, std::span<T> values, Read read) {
  Scanner scanner(text);
  std::size_t count = 0;
  while (count < values.size()) {
    if (!read(scanner, values[count])) break;
    ++count;
    if (!scanner.Literal(':')) break;
  }
  return count;
}

}  // namespace

std::string FormatInt(std::int32_t value) { return std::to_string(value); }

std::string FormatDouble(double value) {
  char text[std::numeric_limits<double>::max_exponent10 + 32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  return std::string(text, result.ptr);
}

std::string FormatIntList(std::span<const std::int32_t> values) {
  std::string text;
  for (const std::int32_t v : values) text += FormatInt(v) + ":";
  return text;
}

std::string FormatDoubleList(std::span<const double> values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) text += ':';
    text += FormatDouble(values[i]);
  }
  return text;
}

std::size_t ParseIntList(std::string_view text, std::span<std::int32_t> values) {
  return ParseList(text, values, [](Scanner& s, std::int32_t& v) { return s.Int(v); });
}

std::size_t ParseDoubleList(std::string_view text, std::span<double> values) {
  return ParseList(text, values, [](Scanner& s, double& v) { return s.Double(v); });
}

bool ParseInt(std::string_view text, std::int32_t& value) { return Scanner(text).Int(value); }

bool ParseDouble(std::string_view text, double& value) { return Scanner(text).Double(value); }

}  // namespace tarvo
