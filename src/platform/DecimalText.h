#pragma once
// Numbers as the vector formats write them: plain decimals (never an
// exponent), at most three places after the point, no trailing zeros. Made
// without the locale or printf, since a large page writes tens of millions.
#include <cmath>
#include <cstdint>
#include <string>

namespace tarvo {

// Appends v to out. Values are rounded to thousandths; beyond +-1e15 they are
// clamped, which no device coordinate reaches.
inline void AppendDecimal(std::string& out, double v) {
  constexpr double kLimit = 1e15;
  if (!(v > -kLimit)) v = -kLimit;  // also NaN
  if (v > kLimit) v = kLimit;
  const double scaled = v * 1000;
  auto thousandths = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  if (thousandths < 0) {
    out.push_back('-');
    thousandths = -thousandths;
  }
  char text[24];
  char* end = text + sizeof text;
  char* p = end;
  int fraction = static_cast<int>(thousandths % 1000);
  std::uint64_t whole = static_cast<std::uint64_t>(thousandths / 1000);
  if (fraction != 0) {
    int places = 3;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --places;
    }
    for (int i = 0; i < places; ++i) {
      *--p = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  out.append(p, static_cast<std::size_t>(end - p));
}

}  // namespace tarvo
