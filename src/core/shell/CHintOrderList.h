#pragma once
// The order of an ordered file folder's names and its order file
// "HintSort.sys": a reserved 32-bit word (0 when written), a 32-bit count and
// that many length-prefixed names. Entries read from the file start absent;
// the files found in the folder mark theirs present or join at the end, and
// the absent ones are then dropped.
//
// An order file names at most kMostOrderedNames files, each name at most
// kLongestOrderedName bytes (no file name here is longer than 255): what goes
// beyond is damage, and the names before it are kept. The file is read as a
// stream and never further than the largest order file can reach, so that
// neither its size nor its count can make opening a folder slow or large.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/platform/FileFolder.h"

namespace tarvo {

inline constexpr char kOrderFileName[] = "HintSort.sys";
inline constexpr std::size_t kMostOrderedNames = 10000;
inline constexpr std::size_t kLongestOrderedName = 1024;

// The names of an order file, as many as it holds whole within the limits.
std::vector<std::string> ReadOrderFile(ByteSource& source);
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
  // Marks the first entry of name present, or appends it; the same time
  // however long the list.
  void Add(const std::string& name);
  // Drops the entries not present, keeping the order of the rest.
  void Prune();
  // Writes the present names, when a list was loaded; a failure is not reported.
  void Write(FileFolder& files) const;

  const std::vector<Entry>& Entries() const { return entries_; }
  void Remove(std::size_t i);
  void Set(std::size_t i, std::string name);
  void Swap(std::size_t i, std::size_t j);

 private:
  std::string orderFilePath_;
  std::vector<Entry> entries_;
  // The index of the first entry of each name, made when Add needs it and
  // dropped by any change that moves entries.
  std::unordered_map<std::string, std::size_t> firstOfName_;
};

}  // namespace tarvo
