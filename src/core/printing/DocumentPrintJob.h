#pragma once
// The three steps a print loop takes on a drawing document: how many pages
// the job has, and for page n the sheet and the page of the document's page
// list it shows, drawn on the printer's surface. The desktop print loop, its
// preview and the command-line tool all print through it.
#include <functional>

#include "core/document/CJwDoc.h"
#include "core/platform/PrintOutput.h"
#include "core/platform/Prompts.h"
#include "core/platform/Surface.h"
#include "core/printing/JobPageOrder.h"
#include "core/printing/PrintLayout.h"
#include "core/printing/PrintPages.h"

namespace tarvo {

class DocumentPrintJob {
 public:
  // printable: the printable size the print window was computed with.
  DocumentPrintJob(CJwDoc& doc, PrintableSize printable) : doc_(doc), printable_(printable) {}

  // The page total of the document's sheets and pages.
  int PageTotal() const;
  // Selects the sheet and page of printed page n (from 1), puts the page's
  // layer states into effect without redrawing the views, and draws the
  // sheet; a document without a drawing prints a blank page.
  PrintedPage PrintPage(int n, Surface& surface, Prompts* prompts);
  // Selects sheet (column, row) of the print window and draws it in the layer
  // states in effect, whatever pages the document has: one sheet of a
  // drawing as it is shown, not a page of a job.
  void DrawSheet(int column, int row, Surface& surface, Prompts* prompts);
  // Prints the pages in order, each on the output's next page, asking
  // proceed (pages done, pages in all) before each; stops early after an
  // output failure. False when proceed said to stop.
  bool PrintPages(const JobPageOrder& order, PrintOutput& output,
                  const std::function<bool(long long done, long long total)>& proceed, Prompts* prompts);

 private:
  CJwDoc& doc_;
  PrintableSize printable_;
};

}  // namespace tarvo
