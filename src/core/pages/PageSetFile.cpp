#include "core/pages/PageSetFile.h"

#include "core/model/LengthPrefixedString.h"

namespace tarvo {
namespace {

// Reading never trusts the count: records are read one at a time for as long
// as the bytes last.
bool ReadPage(ByteReader& reader, Page& page) {
  std::optional<std::string> name = ReadLengthPrefixed(reader);
  if (!name) return false;
  page.name = std::move(*name);
  return reader.ReadBytes(page.groupStates.data(), page.groupStates.size()) &&
         reader.ReadBytes(page.layerStates.data(), page.layerStates.size()) && reader.ReadBytes(&page.writeGroup, 1) &&
         reader.ReadBytes(page.groupWriteLayer.data(), page.groupWriteLayer.size());
}

}  // namespace

PageSetRead ReadPageSet(std::span<const std::uint8_t> bytes) {
  ByteReader reader(bytes);
  PageSetRead read;
  const auto reserved = reader.Read<std::uint32_t>();
  const auto count = reader.Read<std::int32_t>();
  if (!reserved || !count) {
    read.complete = false;
    return read;
  }
  for (std::int32_t i = 0; i < *count; ++i) {
    Page page;
    if (!ReadPage(reader, page)) {
      read.complete = false;
      break;
    }
    read.pages.push_back(std::move(page));
  }
  return read;
}

std::vector<std::uint8_t> WritePageSet(std::span<const Page> pages) {
  const std::span<const Page> written = pages.empty() ? pages : pages.subspan(1);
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
