#pragma once
// The favourite page file (".BPD"), little-endian, no magic: a reserved
// 32-bit word (0 when written), a signed 32-bit count n (n <= 0: none), and
// n page records: the name as a length-prefixed string, 16 group states,
// 256 layer states, the write group byte and 16 write layers. The file holds
// the pages after the base page.
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/Page.h"

namespace tarvo {

struct PageSetRead {
  std::vector<Page> pages;  // every record read whole, in file order
  // False when the file ends before the count or inside a record it announced.
  bool complete = true;
};

PageSetRead ReadPageSet(std::span<const std::uint8_t> bytes);

// The file of pages 1 .. end (the base page, entry 0, is never written).
std::vector<std::uint8_t> WritePageSet(std::span<const Page> pages);

}  // namespace tarvo
