#pragma once
// The favourite page file (".BPD"), little-endian, no magic: a reserved
// 32-bit word (0 when written), a signed 32-bit count n (n <= 0: none), and
// n page records: the name as a length-prefixed string, 16 group states,
// 256 layer states, the write group byte and 16 write layers. The file holds
// the pages after the base page.
//
// A set holds at most kMostPagesInSet pages (the wizard makes 256 of one
// drawing's layers; copies may add to them) with names of at most
// kLongestPageName bytes. A file that announces more, or a name longer, is
// damaged there: it is read as a stream and never further than the largest
// set can reach, so that its size or its counts cannot make reading it slow
// or large.
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/ByteSource.h"
#include "core/model/Page.h"

namespace tarvo {

inline constexpr int kMostPagesInSet = 1024;
inline constexpr std::size_t kLongestPageName = 4096;

struct PageSetRead {
  std::vector<Page> pages;  // every record read whole, in file order
  // False when the file ends before the count or inside a record it
  // announced, or goes beyond what a set can hold.
  bool complete = true;
};

PageSetRead ReadPageSet(ByteSource& source);
PageSetRead ReadPageSet(std::span<const std::uint8_t> bytes);

// True when the pages after the base page fit a set: no more of them than a
// set holds, no name longer.
bool PageSetFits(std::span<const Page> pages);

// The file of pages 1 .. end (the base page, entry 0, is never written).
std::vector<std::uint8_t> WritePageSet(std::span<const Page> pages);

}  // namespace tarvo
