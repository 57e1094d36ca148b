// Feeds arbitrary bytes to the order file "HintSort.sys" of a folder of page
// sets: read alone, and as the order file of a folder that holds some of the
// names it lists and one more, which is opened, reordered and written back
// when the folder goes. The names read stay within what an order file holds;
// what is written must read back as what was read; the folder's list holds
// each of its files once, in a place the order file or the folder gave it.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/shell/COrderedFileFolder.h"
#include "core/shell/FileNameCheck.h"
#include "fixtures/AsciiCodec.h"
#include "fixtures/MemoryFileFolder.h"

namespace {

constexpr char kFolder[] = "/sets";

void ReadAlone(std::span<const std::uint8_t> bytes, const std::vector<std::string>& names) {
  if (names.size() > tarvo::kMostOrderedNames) std::abort();
  for (const std::string& name : names) {
    if (name.size() > tarvo::kLongestOrderedName) std::abort();
  }
  if (tarvo::ReadOrderFile(tarvo::WriteOrderFile(names)) != names) std::abort();
  // A file shorter than its header holds no names.
  if (bytes.size() < 8 && !names.empty()) std::abort();
}

void OpenAsTheFoldersOrder(std::span<const std::uint8_t> bytes, const std::vector<std::string>& names) {
  tarvo::fixtures::MemoryFileFolder files;
  tarvo::fixtures::AsciiCodec codec;
  const std::string orderFile = std::string(kFolder) + "/" + tarvo::kOrderFileName;
  files.Put(orderFile, {bytes.begin(), bytes.end()});
  std::set<std::string> present{"new"};
  for (std::size_t i = 0; i < names.size() && i < 4; ++i) {
    if (tarvo::FileNameFor(kFolder, names[i], ".BPD", codec).problem == tarvo::FileNameProblem::None) {
      files.Put(std::string(kFolder) + "/" + names[i] + ".bpd");
      present.insert(names[i]);
    }
  }
  files.Put(std::string(kFolder) + "/new.BPD");
  std::vector<std::string> listed;
  {
    tarvo::COrderedFileFolder list(files, codec);
    if (!list.Open(kFolder, ".BPD")) std::abort();
    for (int i = 0; i < list.Count(); ++i) {
      if (list.FullPath(i).empty()) std::abort();
      listed.push_back(list.NameAt(i));
    }
    if (std::set<std::string>(listed.begin(), listed.end()) != present || listed.size() != present.size()) {
      std::abort();
    }
    list.Swap(0, list.Count() - 1);
  }
  // The order written holds the folder's files, swapped as asked.
  std::swap(listed.front(), listed.back());
  const std::optional<std::vector<std::uint8_t>> written = files.ReadFile(orderFile);
  if (!written || tarvo::ReadOrderFile(*written) != listed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::vector<std::string> names = tarvo::ReadOrderFile(input);
  ReadAlone(input, names);
  OpenAsTheFoldersOrder(input, names);
  return 0;
}
