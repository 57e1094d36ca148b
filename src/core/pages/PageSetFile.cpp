#include "core/pages/PageSetFile.h"

#include "core/model/LayerCounts.h"
#include "core/model/LengthPrefixedString.h"

namespace tarvo {
namespace {

constexpr std::uint64_t kHeaderSize = 8;
constexpr std::uint64_t kLongestPrefix = 7;
constexpr std::uint64_t kStatesSize = kGroupCount + kLayerCount + 1 + kGroupCount;
// The most bytes a file of the largest set takes.
constexpr std::uint64_t kLargestFile =
    kHeaderSize + static_cast<std::uint64_t>(kMostPagesInSet) * (kLongestPrefix + kLongestPageName + kStatesSize);

std::span<const Page> PagesAfterBase(std::span<const Page> pages) { return pages.empty() ? pages : pages.subspan(1); }

// Reading never trusts the count: records are read one at a time for as long
// as the bytes last.
bool ReadPage(SourceReader& reader, Page& page) {
  std::optional<std::string> name = ReadLengthPrefixed(reader, kLongestPageName);
  if (!name) return false;
  page.name = std::move(*name);
  return reader.ReadBytes(page.groupStates.data(), page.groupStates.size()) &&
         reader.ReadBytes(page.layerStates.data(), page.layerStates.size()) && reader.ReadBytes(&page.writeGroup, 1) &&
         reader.ReadBytes(page.groupWriteLayer.data(), page.groupWriteLayer.size());
}

}  // namespace

PageSetRead ReadPageSet(ByteSource& source) {
  SourceReader reader(source, kLargestFile);
  PageSetRead read;
  const auto reserved = reader.Read<std::uint32_t>();
  const auto count = reader.Read<std::int32_t>();
  if (!reserved || !count) {
    read.complete = false;
    return read;
  }
  const std::int32_t announced = *count;
  for (std::int32_t i = 0; i < announced; ++i) {
    Page page;
    if (i == kMostPagesInSet || !ReadPage(reader, page)) {
      read.complete = false;
      break;
    }
    read.pages.push_back(std::move(page));
  }
  return read;
}

PageSetRead ReadPageSet(std::span<const std::uint8_t> bytes) {
  MemoryByteSource source(bytes);
  return ReadPageSet(source);
}

bool PageSetFits(std::span<const Page> pages) {
  const std::span<const Page> written = PagesAfterBase(pages);
  if (written.size() > static_cast<std::size_t>(kMostPagesInSet)) return false;
  for (const Page& page : written) {
    if (page.name.size() > kLongestPageName) return false;
  }
  return true;
}

std::vector<std::uint8_t> WritePageSet(std::span<const Page> pages) {
  const std::span<const Page> written = PagesAfterBase(pages);
  std::vector<std::uint8_t> out;
  AppendLE<std::uint32_t>(out, 0);
  AppendLE<std::int32_t>(out, static_cast<std::int32_t>(written.size()));
  for (const Page& page : written) {
    AppendLengthPrefixed(out, page.name);
    out.insert(out.end(), page.groupStates.begin(), page.groupStates.end());
    out.insert(out.end(), page.layerStates.begin(), page.layerStates.end());
    out.push_back(page.writeGroup);
    out.insert(out.end(), page.groupWriteLayer.begin(), page.groupWriteLayer.end());
  }
  return out;
}

}  // namespace tarvo
