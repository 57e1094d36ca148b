#include "core/platform/SettingsStore.h"

#include <charconv>

namespace tarvo {

int SettingsStore::ReadInt(const std::string& section, const std::string& name, int defaultValue) const {
  const auto text = ReadString(section, name);
  if (!text) return defaultValue;
  int value = 0;
  const char* begin = text->data();
  while (begin < text->data() + text->size() && (*begin == ' ' || *begin == '\t')) ++begin;
  if (begin < text->data() + text->size() && *begin == '+') ++begin;
  const auto result = std::from_chars(begin, text->data() + text->size(), value);
  return result.ec == std::errc() ? value : defaultValue;
}

void SettingsStore::WriteInt(const std::string& section, const std::string& name, int value) {
  WriteString(section, name, std::to_string(value));
}

}  // namespace tarvo
