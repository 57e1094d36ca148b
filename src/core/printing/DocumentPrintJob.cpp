#include "core/printing/DocumentPrintJob.h"

#include "core/pages/DocumentPages.h"
#include "core/printing/PrintSheet.h"

namespace tarvo {

int DocumentPrintJob::PageTotal() const {
  const PrintSettings& p = doc_.Printing();
  return PrintPageTotal(p.sheetsAcross, p.sheetsDown, doc_.Pages().Count());
}

PrintedPage DocumentPrintJob::PrintPage(int n, Surface& surface, Prompts* prompts) {
  const PrintSettings& p = doc_.Printing();
  const PrintedPage page = PrintedPageOf(n, p.sheetsAcross, p.sheetsDown, doc_.Pages().Count());
  if (page.pageIndex) ApplyPage(doc_, *page.pageIndex, false);
  DrawSheet(page.sheetColumn, page.sheetRow, surface, prompts);
  return page;
}

void DocumentPrintJob::DrawSheet(int column, int row, Surface& surface, Prompts* prompts) {
  PrintSettings& p = doc_.Printing();
  p.sheetColumn = column;
  p.sheetRow = row;
  if (doc_.IsLoaded()) {
    PrintSheet(doc_.SnapshotForPass(), p, surface,
               {printable_, doc_.Drawing().TenthMmPerUnit(), doc_.Drawing().UnitsPerMm()}, prompts);
  }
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
