#pragma once
// How a print job of a divided drawing with pages is numbered: every page of
// the document (the base page aside) prints with all its sheets, the sheets
// running across first, then down.
#include <optional>

namespace tarvo {

// The number of printed pages for sheetsAcross x sheetsDown sheets and a page
// list of pageCount entries (the base page included).
int PrintPageTotal(int sheetsAcross, int sheetsDown, int pageCount);

// The most pages one print job puts out, every copy of every drawing in it
// together: as many as the most copies of a one-page drawing. A job of more
// (16 x 16 sheets of 256 pages make 65,536 pages a copy) would run for days
// and fill any disk, so it is refused before the first page.
inline constexpr long long kMostPagesInJob = 100000;

struct PrintedPage {
  int sheetColumn = 0, sheetRow = 0;
  // The page of the list to put into effect first; nothing when the list has
  // no such page (only the base page, or none): the states in effect print.
  std::optional<int> pageIndex;
  friend bool operator==(const PrintedPage&, const PrintedPage&) = default;
};

// What printed page n (counted from 1) shows.
PrintedPage PrintedPageOf(int n, int sheetsAcross, int sheetsDown, int pageCount);

}  // namespace tarvo
