#include "core/shell/HomePageAddress.h"

#include <algorithm>

#include "core/shell/SettingsLayout.h"
#include "core/shell/ShellTexts.h"

namespace tarvo {
namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
         });
}

bool HasNoControlCharacters(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x21; });
}

}  // namespace

std::optional<std::string> HomePageAddress(const SettingsStore& store) {
  const std::string address =
      store.ReadString(settings::kSettingsSection, settings::kHomePage).value_or(shelltexts::kHomePageAddress);
  const bool web = StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://");
  if (!web || !HasNoControlCharacters(address)) return std::nullopt;
  return address;
}

}  // namespace tarvo
