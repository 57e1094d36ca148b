#include "core/browser/ProjectTreeNames.h"

#include "core/browser/BrowserPaths.h"
#include "core/model/LayerCounts.h"

namespace tarvo {
namespace {

const char kHexDigits[] = "0123456789ABCDEF";

// The Shift-JIS name in entry index of a table of fixed-length entries, up to its first NUL.
std::string EntryText(std::span<const std::uint8_t> table, std::size_t index, std::size_t length,
                      const TextCodec& codec) {
  const std::size_t begin = index * length;
  if (begin >= table.size()) return {};
  std::string bytes;
  for (std::size_t i = begin; i < begin + length && i < table.size() && table[i] != 0; ++i) {
    bytes.push_back(static_cast<char>(table[i]));
  }
  return codec.ToUtf8(bytes);
}

}  // namespace

std::string ProjectDrawingText(std::string_view path) {
  std::string name(FileNameOf(path));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (name.ends_with(".JWC")) name.resize(name.size() - 4);
  return "JWC (" + DisplayTextOf(name) + ")";
}

std::string ProjectGroupText(int group, std::span<const std::uint8_t> groupNames, const TextCodec& codec) {
  const auto g = static_cast<std::size_t>(group & 15);
  return std::string("G-") + kHexDigits[g] + " (" + EntryText(groupNames, g, kProjectGroupNameLength, codec) + ")";
}

std::string ProjectLayerText(int group, int layer, std::span<const std::uint8_t> layerNames, const TextCodec& codec) {
  const auto entry = static_cast<std::size_t>(kLayersPerGroup * (group & 15) + (layer & 15));
  return std::string("L-") + kHexDigits[layer & 15] + " (" +
         EntryText(layerNames, entry, kProjectLayerNameLength, codec) + ")";
}

}  // namespace tarvo
