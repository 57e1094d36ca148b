#include "core/printing/DocumentPrintJob.h"

#include "core/pages/DocumentPages.h"
#include "core/printing/PrintSheet.h"

namespace tarvo {

int DocumentPrintJob::PageTotal() const {
  const PrintSettings& p = doc_.Printing();
  return PrintPageTotal(p.sheetsAcross, p.sheetsDown, doc_.Pages().Count());
}

PrintedPage DocumentPrintJob::PrintPage(int n, Surface& surface, Prompts* prompts) {
  PrintSettings& p = doc_.Printing();
  const PrintedPage page = PrintedPageOf(n, p.sheetsAcross, p.sheetsDown, doc_.Pages().Count());
  p.sheetColumn = page.sheetColumn;
  p.sheetRow = page.sheetRow;
  if (page.pageIndex) ApplyPage(doc_, *page.pageIndex, false);
  if (doc_.IsLoaded()) {
    PrintSheet(doc_.SnapshotForPass(), p, surface, {printable_, doc_.TenthMmPerUnit(), doc_.UnitsPerMm()}, prompts);
  }
  return page;
}

}  // namespace tarvo
