#include "core/browser/ExtensionFilter.h"

#include <array>
#include <string>
#include <utility>

#include "core/model/CommandIds.h"

namespace tarvo {
namespace {

// The last four characters, upper-cased (ASCII letters only: the extensions
// compared are ASCII, and other bytes stay as they are).
std::string LastFourUpper(std::string_view name) {
  std::string tail(name.size() > 4 ? name.substr(name.size() - 4) : name);
  for (char& c : tail) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return tail;
}

constexpr std::array<std::pair<int, unsigned>, 6> kCommandBits{{{commands::kShowAllFiles, kFilterAll},
                                                                {commands::kShowJwcFiles, kFilterJwc},
                                                                {commands::kShowJwkFiles, kFilterJwk},
                                                                {commands::kShowDxfFiles, kFilterDxf},
                                                                {commands::kShowBakFiles, kFilterBak},
                                                                {commands::kShowTvoFiles, kFilterTvo}}};

constexpr unsigned kAllTypes = kFilterJwc | kFilterJwk | kFilterDxf | kFilterBak | kFilterTvo;

}  // namespace

std::optional<unsigned> FilterBitOfCommand(int commandId) {
  for (const auto& [id, bit] : kCommandBits) {
    if (id == commandId) return bit;
  }
  return std::nullopt;
}

unsigned ToggleExtensionFilter(unsigned filter, int commandId) {
  const auto bit = FilterBitOfCommand(commandId);
  if (!bit) return filter;
  filter ^= *bit;
  if (*bit == kFilterAll) return (filter & kFilterAll) != 0 ? kFilterAll : kAllTypes;
  if ((filter & *bit) != 0) filter &= ~kFilterAll;
  return filter;
}

bool PassesExtensionFilter(unsigned filter, std::string_view name) {
  if ((filter & kFilterAll) != 0) return true;
  const std::string tail = LastFourUpper(name);
  static constexpr std::array<std::pair<const char*, unsigned>, 5> kTypes{
      {{".JWC", kFilterJwc}, {".JWK", kFilterJwk}, {".DXF", kFilterDxf}, {".BAK", kFilterBak}, {".TVO", kFilterTvo}}};
  for (const auto& [extension, bit] : kTypes) {
    if (tail == extension) return (filter & bit) != 0;
  }
  return false;
}

BrowseFileKind BrowseFileKindOf(std::string_view path) {
  const std::string tail = LastFourUpper(path);
  if (tail == ".TVO") return BrowseFileKind::Container;
  if (tail == ".BAK" || tail == ".JWC" || tail == ".JWK" || tail == ".DXF") return BrowseFileKind::Drawing;
  return BrowseFileKind::Other;
}

bool IsPagedDrawing(std::string_view path) {
  const std::string tail = LastFourUpper(path);
  return tail == ".TVO" || tail == ".BAK" || tail == ".JWC" || tail == ".JWK";
}

}  // namespace tarvo
