#include "core/document/NumericList.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tarvo {
namespace {

bool IsSpace(std::uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

int HexValue(std::uint8_t c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void NumericListCursor::Finish(std::size_t end) {
  pos_ = end;
  if (At(pos_) != 0) ++pos_;
}

std::int32_t NumericListCursor::ReadIntegerBase(int base) {
  std::size_t i = pos_;
  while (IsSpace(At(i))) ++i;
  bool negative = false;
  if (At(i) == '+' || At(i) == '-') negative = At(i++) == '-';
  if (base == 16 && At(i) == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X') && HexValue(At(i + 2)) >= 0) i += 2;
  const std::size_t digitsStart = i;
  std::int64_t value = 0;
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (int d; (d = base == 16 ? HexValue(At(i)) : (IsDigit(At(i)) ? At(i) - '0' : -1)) >= 0; ++i) {
    value = std::min<std::int64_t>(value * base + d, kLimit);
  }
  if (i == digitsStart) {  // no digits: nothing converted, the number ends where it began
    Finish(pos_);
    return 0;
  }
  Finish(i);
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::int32_t NumericListCursor::ReadInteger() { return ReadIntegerBase(10); }
std::int32_t NumericListCursor::ReadHexInteger() { return ReadIntegerBase(16); }

double NumericListCursor::ReadReal() {
  std::size_t i = pos_;
  while (IsSpace(At(i))) ++i;
  const std::size_t numberStart = i;
  if (At(i) == '+' || At(i) == '-') ++i;
  const std::size_t mantissaStart = i;
  while (IsDigit(At(i))) ++i;
  bool anyDigit = i > mantissaStart;
  if (At(i) == '.') {
    const std::size_t fractionStart = ++i;
    while (IsDigit(At(i))) ++i;
    anyDigit = anyDigit || i > fractionStart;
  }
  if (!anyDigit) {
    Finish(pos_);
    return 0.0;
  }
  if (At(i) == 'e' || At(i) == 'E') {
    std::size_t j = i + 1;
    if (At(j) == '+' || At(j) == '-') ++j;
    if (IsDigit(At(j))) {
      while (IsDigit(At(j))) ++j;
      i = j;
    }
  }
  // from_chars is locale-independent but takes no '+' sign.
  std::string text(reinterpret_cast<const char*>(field_.data()) + numberStart, i - numberStart);
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small gives zero, too large gives infinity, keeping the sign.
    const bool tiny = text.find("e-") != std::string::npos || text.find("E-") != std::string::npos;
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    if (text[0] == '-') value = -value;
  }
  Finish(i);
  return value;
}

void NumericListCursor::Skip(int n) {
  for (int k = 0; k < n; ++k) {
    while (At(pos_) != 0 && At(pos_) != ',') ++pos_;
    if (At(pos_) == 0) return;
    ++pos_;
  }
}

}  // namespace tarvo
