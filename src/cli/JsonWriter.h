#pragma once
// A small writer of one JSON object per call, enough for reports.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::cli {

class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view value);
  JsonObject& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  JsonObject& Add(std::string_view key, bool value);
  JsonObject& Add(std::string_view key, long long value);
  JsonObject& Add(std::string_view key, int value) { return Add(key, static_cast<long long>(value)); }
  JsonObject& Add(std::string_view key, double value);
  JsonObject& AddNumbers(std::string_view key, const std::vector<double>& values);
  JsonObject& AddIntegers(std::string_view key, const std::vector<long long>& values);
  JsonObject& AddBools(std::string_view key, const std::vector<bool>& values);
  JsonObject& AddStrings(std::string_view key, const std::vector<std::string>& values);
  JsonObject& AddObjects(std::string_view key, const std::vector<JsonObject>& values);
  // The object's text without a line break.
  std::string Text() const { return '{' + body_ + '}'; }
  void WriteTo(std::ostream& out) const;

 private:
  void Key(std::string_view key);
  std::string body_;
};

std::string JsonQuote(std::string_view utf8);
std::string JsonNumber(double value);

}  // namespace tarvo::cli
