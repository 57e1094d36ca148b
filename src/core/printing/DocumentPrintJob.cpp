#include "core/printing/DocumentPrintJob.h"

#include "core/pages/DocumentPages.h"
#include "core/printing/PrintSheet.h"

namespace tarvo {

int DocumentPrintJob::PageTotal() const {
  const RenderContext& c = doc_.Context();
  return PrintPageTotal(c.sheetsAcross, c.sheetsDown, doc_.Pages().Count());
}

PrintedPage DocumentPrintJob::PrintPage(int n, Surface& surface, Prompts* prompts) {
  RenderContext& c = doc_.Context();
  const PrintedPage page = PrintedPageOf(n, c.sheetsAcross, c.sheetsDown, doc_.Pages().Count());
  c.sheetColumn = page.sheetColumn;
  c.sheetRow = page.sheetRow;
  if (page.pageIndex) ApplyPage(doc_, *page.pageIndex, false);
  if (doc_.IsLoaded()) PrintSheet(c, surface, {printable_, doc_.TenthMmPerUnit(), doc_.UnitsPerMm()}, prompts);
  return page;
}

}  // namespace tarvo
