#pragma once
// The order of an ordered file folder's names and its order file
// "HintSort.sys": a reserved 32-bit word (0 when written), a 32-bit count and
// that many length-prefixed names. Entries read from the file start absent;
// the files found in the folder mark theirs present or join at the end, and
// the absent ones are then dropped.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/platform/FileFolder.h"

namespace tarvo {

inline constexpr char kOrderFileName[] = "HintSort.sys";

// The names of an order file, as many as it holds whole.
std::vector<std::string> ReadOrderFile(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> WriteOrderFile(std::span<const std::string> names);

class CHintOrderList {
 public:
  struct Entry {
    bool present = false;
    std::string name;  // Shift-JIS
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // Remembers the order file's path and reads its names as absent entries;
  // a file that cannot be read leaves the list empty.
  void Load(FileFolder& files, const std::string& orderFilePath);
  // Marks the entry of name present, or appends it.
  void Add(const std::string& name);
  // Drops the entries not present, keeping the order of the rest.
  void Prune();
  // Writes the present names, when a list was loaded; a failure is not reported.
  void Write(FileFolder& files) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  const std::string& OrderFilePath() const { return orderFilePath_; }
  void Remove(std::size_t i) { entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i)); }
  void Set(std::size_t i, std::string name) { entries_[i] = {true, std::move(name)}; }
  void Swap(std::size_t i, std::size_t j);

 private:
  std::string orderFilePath_;
  std::vector<Entry> entries_;
};

}  // namespace tarvo
