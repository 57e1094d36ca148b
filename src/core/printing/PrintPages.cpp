#include "core/printing/PrintPages.h"

#include <algorithm>

namespace tarvo {
namespace {

// A sheet count below 1 never divides: it counts as one sheet.
int SheetCount(int n) { return std::max(n, 1); }

}  // namespace

int PrintPageTotal(int sheetsAcross, int sheetsDown, int pageCount) {
  const int sheets = SheetCount(sheetsAcross) * SheetCount(sheetsDown);
  const int pages = pageCount > 1 ? pageCount - 1 : pageCount;
  return pages > 1 ? sheets * pages : sheets;
}

PrintedPage PrintedPageOf(int n, int sheetsAcross, int sheetsDown, int pageCount) {
  const int across = SheetCount(sheetsAcross);
  const int sheets = across * SheetCount(sheetsDown);
  PrintedPage page;
  if (sheets >= 2) {
    const int s = (n - 1) % sheets;
    page.sheetColumn = s % across;
    page.sheetRow = s / across;
  }
  if (pageCount > 0) {
    const int index = sheets > 1 ? (n - 1) / sheets + 1 : n;
    if (index >= 0 && index < pageCount) page.pageIndex = index;
  }
  return page;
}

}  // namespace tarvo
