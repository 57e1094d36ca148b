// Feeds arbitrary bytes to the reader of the favourite page sets: as a page
// set file, whose pages are then put into a loaded drawing document and
// applied one by one (the layer bars shown for each). What is written must
// read back as what was read, and nothing read may go beyond what a set
// holds. (The order file of their folder has fuzz_order_file.)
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
#include "fixtures/DocumentHarness.h"
#include "fixtures/DrawingBuilder.h"

namespace {

tarvo::fixtures::DocumentHarness* harness = nullptr;

void ReadAsPageSet(std::span<const std::uint8_t> bytes) {
  tarvo::PageSetRead read = tarvo::ReadPageSet(bytes);
  if (read.pages.size() > static_cast<std::size_t>(tarvo::kMostPagesInSet)) std::abort();
  std::vector<tarvo::Page> withBase{tarvo::Page{}};
  withBase.insert(withBase.end(), read.pages.begin(), read.pages.end());
  const tarvo::PageSetRead again = tarvo::ReadPageSet(tarvo::WritePageSet(withBase));
  if (!again.complete || again.pages != read.pages) std::abort();

  tarvo::CJwDoc& doc = *harness->doc;
  tarvo::ReplacePages(doc, std::move(read.pages), true);
  for (int i = 0; i < doc.Pages().Count(); ++i) {
    if (!tarvo::ApplyPage(doc, i, true) || doc.Display().writeGroup < 0 || doc.Display().writeGroup > 15) std::abort();
    doc.Layers().OnAllLayersCommand();
  }
  tarvo::ApplyPage(doc, 0, true);
  doc.Pages().Clear();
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
  return 0;
}
