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
    PrintSheet(doc_.SnapshotForPass(), p, surface,
               {printable_, doc_.Drawing().TenthMmPerUnit(), doc_.Drawing().UnitsPerMm()}, prompts);
  }
  return page;
}

bool DocumentPrintJob::PrintPages(const JobPageOrder& order, PrintOutput& output,
                                  const std::function<bool(long long done, long long total)>& proceed,
                                  Prompts* prompts) {
  for (long long i = 0; i < order.Count(); ++i) {
    if (proceed && !proceed(i, order.Count())) return false;
    PrintPage(order.PageAt(i), output.NextPage(), prompts);
    if (!output.Failure().Written()) break;  // the disk is full: more pages change nothing
  }
  return true;
}

}  // namespace tarvo
