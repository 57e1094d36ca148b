#pragma once
// Text from a drawing or a file name made safe to print: a drawing's title
// could otherwise set the terminal's title, move its cursor or fake lines of
// the report, and a file name need not be UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo::cli {

// One step through UTF-8: the code point at text[at] and how many bytes it
// takes, or kNotUtf8 and 1 for a byte that starts no whole, shortest-form
// character.
struct Utf8Step {
  static constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
  char32_t codePoint;
  std::size_t length;
};
Utf8Step NextUtf8(std::string_view text, std::size_t at);

// True for the C0 and C1 control characters and DEL, which terminals act on.
bool IsControlCharacter(char32_t codePoint);

// For the text report: control characters as \n, \r, \t or \xHH (\u0080 to
// \u009F for the C1 ones), a backslash doubled, and bytes that are no UTF-8
// as \xHH; everything else as it is.
std::string PrintableText(std::string_view utf8);

}  // namespace tarvo::cli
