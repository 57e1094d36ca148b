#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "cli/PrintableText.h"

namespace tarvo::cli {

// Control characters (C1 and DEL too, which terminals act on) are escaped;
// bytes that are no UTF-8 (a file name can hold any) become U+FFFD, so that
// the output always is valid JSON in UTF-8.
std::string JsonQuote(std::string_view utf8) {
  std::string out = "\"";
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Step step = NextUtf8(utf8, i);
    switch (step.codePoint) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case Utf8Step::kNotUtf8:
        out += "\\ufffd";
        break;
      default:
        if (IsControlCharacter(step.codePoint)) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(step.codePoint));
          out += escaped;
        } else {
          out.append(utf8.substr(i, step.length));
        }
    }
    i += step.length;
  }
  return out + "\"";
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";  // JSON has no infinities
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

void JsonObject::Key(std::string_view key) {
  body_ += body_.empty() ? "" : ", ";
  body_ += JsonQuote(key) + ": ";
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view value) {
  Key(key);
  body_ += JsonQuote(value);
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, bool value) {
  Key(key);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, long long value) {
  Key(key);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, double value) {
  Key(key);
  body_ += JsonNumber(value);
  return *this;
}

template <typename T, typename Format>
static std::string Array(const std::vector<T>& values, Format format) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + format(values[i]);
  return out + "]";
}

JsonObject& JsonObject::AddNumbers(std::string_view key, const std::vector<double>& values) {
  Key(key);
  body_ += Array(values, JsonNumber);
  return *this;
}

JsonObject& JsonObject::AddIntegers(std::string_view key, const std::vector<long long>& values) {
  Key(key);
  body_ += Array(values, [](long long v) { return std::to_string(v); });
  return *this;
}

JsonObject& JsonObject::AddBools(std::string_view key, const std::vector<bool>& values) {
  Key(key);
  body_ += Array(values, [](bool v) { return std::string(v ? "true" : "false"); });
  return *this;
}

JsonObject& JsonObject::AddStrings(std::string_view key, const std::vector<std::string>& values) {
  Key(key);
  body_ += Array(values, [](const std::string& v) { return JsonQuote(v); });
  return *this;
}

JsonObject& JsonObject::AddObjects(std::string_view key, const std::vector<JsonObject>& values) {
  Key(key);
  body_ += Array(values, [](const JsonObject& v) { return v.Text(); });
  return *this;
}

void JsonObject::WriteTo(std::ostream& out) const { out << Text() << '\n'; }

}  // namespace tarvo::cli
