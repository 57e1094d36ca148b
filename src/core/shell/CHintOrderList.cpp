#include "core/shell/CHintOrderList.h"

#include <algorithm>

#include "core/model/LengthPrefixedString.h"

namespace tarvo {

std::vector<std::string> ReadOrderFile(std::span<const std::uint8_t> bytes) {
  ByteReader reader(bytes);
  std::vector<std::string> names;
  const auto reserved = reader.Read<std::uint32_t>();
  const auto count = reader.Read<std::uint32_t>();
  if (!reserved || !count) return names;
  // A damaged file keeps the names before the damage; the count is never
  // trusted beyond the bytes.
  for (std::uint32_t i = 0; i < *count; ++i) {
    std::optional<std::string> name = ReadLengthPrefixed(reader);
    if (!name) break;
    names.push_back(std::move(*name));
  }
  return names;
}

std::vector<std::uint8_t> WriteOrderFile(std::span<const std::string> names) {
  std::vector<std::uint8_t> out;
  AppendLE<std::uint32_t>(out, 0);
  AppendLE<std::uint32_t>(out, static_cast<std::uint32_t>(names.size()));
  for (const std::string& name : names) AppendLengthPrefixed(out, name);
  return out;
}

void CHintOrderList::Load(FileFolder& files, const std::string& orderFilePath) {
  orderFilePath_ = orderFilePath;
  entries_.clear();
  const std::optional<std::vector<std::uint8_t>> bytes = files.ReadFile(orderFilePath);
  if (!bytes) return;
  for (std::string& name : ReadOrderFile(*bytes)) entries_.push_back({false, std::move(name)});
}

void CHintOrderList::Add(const std::string& name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  if (found != entries_.end()) {
    found->present = true;
  } else {
    entries_.push_back({true, name});
  }
}

void CHintOrderList::Prune() {
  std::erase_if(entries_, [](const Entry& e) { return !e.present; });
}

void CHintOrderList::Write(FileFolder& files) const {
  if (orderFilePath_.empty()) return;
  std::vector<std::string> names;
  for (const Entry& e : entries_) {
    if (e.present) names.push_back(e.name);
  }
  files.WriteFile(orderFilePath_, WriteOrderFile(names));
}

void CHintOrderList::Swap(std::size_t i, std::size_t j) {
  std::string first = entries_[i].name;
  entries_[i] = {true, entries_[j].name};
  entries_[j] = {true, std::move(first)};
}

}  // namespace tarvo
