#include "core/shell/CHintOrderList.h"

#include <algorithm>

#include "core/model/LengthPrefixedString.h"

namespace tarvo {
namespace {

constexpr std::uint64_t kHeaderSize = 8;
constexpr std::uint64_t kLongestPrefix = 7;
constexpr std::uint64_t kLargestFile = kHeaderSize + kMostOrderedNames * (kLongestPrefix + kLongestOrderedName);

}  // namespace

std::vector<std::string> ReadOrderFile(ByteSource& source) {
  SourceReader reader(source, kLargestFile);
  std::vector<std::string> names;
  const auto reserved = reader.Read<std::uint32_t>();
  const auto count = reader.Read<std::uint32_t>();
  if (!reserved || !count) return names;
  // A damaged file keeps the names before the damage; the count is never
  // trusted beyond the bytes.
  const std::size_t announced = std::min<std::size_t>(*count, kMostOrderedNames);
  for (std::size_t i = 0; i < announced; ++i) {
    std::optional<std::string> name = ReadLengthPrefixed(reader, kLongestOrderedName);
    if (!name) break;
    names.push_back(std::move(*name));
  }
  return names;
}

std::vector<std::string> ReadOrderFile(std::span<const std::uint8_t> bytes) {
  MemoryByteSource source(bytes);
  return ReadOrderFile(source);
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
  firstOfName_.clear();
  const std::unique_ptr<ByteSource> file = files.OpenFile(orderFilePath);
  if (!file) return;
  for (std::string& name : ReadOrderFile(*file)) entries_.push_back({false, std::move(name)});
}

void CHintOrderList::Add(const std::string& name) {
  if (firstOfName_.empty() && !entries_.empty()) {
    // Backwards, so that the first of equal names is the one that stays.
    for (std::size_t i = entries_.size(); i-- > 0;) firstOfName_[entries_[i].name] = i;
  }
  const auto [found, added] = firstOfName_.try_emplace(name, entries_.size());
  if (added) {
    entries_.push_back({true, name});
  } else {
    entries_[found->second].present = true;
  }
}

void CHintOrderList::Prune() {
  std::erase_if(entries_, [](const Entry& e) { return !e.present; });
  firstOfName_.clear();
}

void CHintOrderList::Remove(std::size_t i) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  firstOfName_.clear();
}

void CHintOrderList::Set(std::size_t i, std::string name) {
  entries_[i] = {true, std::move(name)};
  firstOfName_.clear();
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
  firstOfName_.clear();
}

}  // namespace tarvo
