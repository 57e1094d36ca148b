#include "cli/PrintableText.h"

#include <cstdio>

namespace tarvo::cli {

Utf8Step NextUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t codePoint = 0, smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return {Utf8Step::kNotUtf8, 1};
  }
  if (at + length > text.size()) return {Utf8Step::kNotUtf8, 1};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {Utf8Step::kNotUtf8, 1};
    codePoint = codePoint << 6 | (byte(at + k) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return {Utf8Step::kNotUtf8, 1};
  return {codePoint, length};
}

bool IsControlCharacter(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

std::string PrintableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  char escaped[8];
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, i);
    if (step.codePoint == Utf8Step::kNotUtf8) {
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(utf8[i]));
      out += escaped;
    } else if (step.codePoint == '\n') {
      out += "\\n";
    } else if (step.codePoint == '\r') {
      out += "\\r";
    } else if (step.codePoint == '\t') {
      out += "\\t";
    } else if (step.codePoint == '\\') {
      out += "\\\\";
    } else if (IsControlCharacter(step.codePoint)) {
      std::snprintf(escaped, sizeof escaped, step.codePoint < 0x80 ? "\\x%02X" : "\\u%04X",
                    static_cast<unsigned>(step.codePoint));
      out += escaped;
    } else {
      out.append(utf8.substr(i, step.length));
    }
    i += step.length;
  }
  return out;
}

}  // namespace tarvo::cli
