// Feeds arbitrary bytes to the readers of the favourite page sets: as a page
// set file, whose pages are then put into a loaded drawing document and
// applied one by one (the layer bars shown for each), and as the order file
// of a folder of sets, which is opened, reordered and written back. What is
// written must read back as what was read.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/pages/DocumentPages.h"
#include "core/pages/FavouritePageStore.h"
#include "core/pages/PageSetFile.h"
#include "core/shell/COrderedFileFolder.h"
#include "core/shell/FileNameCheck.h"
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"
#include "fixtures/MemoryFileFolder.h"

namespace {

constexpr char kFolder[] = "/sets";

tarvo::fixtures::DocumentHarness* harness = nullptr;

void ReadAsPageSet(std::span<const std::uint8_t> bytes) {
  tarvo::PageSetRead read = tarvo::ReadPageSet(bytes);
  std::vector<tarvo::Page> withBase{tarvo::Page{}};
  withBase.insert(withBase.end(), read.pages.begin(), read.pages.end());
  const tarvo::PageSetRead again = tarvo::ReadPageSet(tarvo::WritePageSet(withBase));
  if (!again.complete || again.pages != read.pages) std::abort();

  tarvo::CJwDoc& doc = *harness->doc;
  tarvo::ReplacePages(doc, std::move(read.pages), true);
  for (int i = 0; i < doc.Pages().Count(); ++i) {
    if (!tarvo::ApplyPage(doc, i, true) || doc.WriteGroup() < 0 || doc.WriteGroup() > 15) std::abort();
    doc.OnAllLayersCommand();
  }
  tarvo::ApplyPage(doc, 0, true);
  doc.Pages().Clear();
}

void ReadAsOrderFile(std::span<const std::uint8_t> bytes) {
  const std::vector<std::string> names = tarvo::ReadOrderFile(bytes);
  if (tarvo::ReadOrderFile(tarvo::WriteOrderFile(names)) != names) std::abort();

  tarvo::fixtures::MemoryFileFolder files;
  tarvo::fixtures::AsciiCodec codec;
  files.Put(std::string(kFolder) + "/" + tarvo::kOrderFileName, {bytes.begin(), bytes.end()});
  for (std::size_t i = 0; i < names.size() && i < 4; ++i) {
    if (tarvo::FileNameFor(kFolder, names[i], ".BPD", codec).problem == tarvo::FileNameProblem::None) {
      files.Put(std::string(kFolder) + "/" + names[i] + ".bpd");
    }
  }
  files.Put(std::string(kFolder) + "/new.BPD");
  {
    tarvo::COrderedFileFolder list(files, codec);
    if (!list.Open(kFolder, ".BPD")) std::abort();
    list.Swap(0, list.Count() - 1);
    for (int i = 0; i < list.Count(); ++i) {
      if (list.FullPath(i).empty()) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One loaded drawing serves every input; the pages are emptied after each.
  harness = new tarvo::fixtures::DocumentHarness();
  tarvo::fixtures::DrawingFields drawing;
  drawing.groupNames[1] = "walls";
  if (!harness->Load(tarvo::fixtures::BuildDrawing(drawing))) std::abort();
  std::error_code ignored;
  std::filesystem::remove_all(harness->folder, ignored);  // read whole; nothing is left behind
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  ReadAsPageSet(input);
  ReadAsOrderFile(input);
  return 0;
}
