// tarvo-cli print FILE... (-o OUT.pdf | --printer QUEUE) [--zoom PERCENT]
//   [--sheets ACROSSxDOWN] [--range user|frame|auto] [--precision 0.1mm|1440dpi]
//   [--paper A4|A3|A2|A1|A0] [--orientation portrait|landscape]
//   [--pages wizard-groups|wizard-layers|SET.BPD] [--copies N]
//   [--property-set TITLE] [--active-settings]
// Prints drawings as the desktop application's print loop does, one after
// another: every sheet of every page of each drawing, the whole series once
// per copy, into one PDF file or as one job per drawing on a print queue.
#include <iostream>

#include "cli/CliServices.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintDestination.h"
#include "cli/PrintOptions.h"
#include "cli/PrintableText.h"
#include "core/drawprops/PropertySetApply.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintSettings.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintPages.h"

namespace tarvo::cli {
namespace {

struct OpenedDrawing {
  std::string path;
  std::unique_ptr<CJwDoc> doc;
};

// The options that change a drawing's own print settings.
void OverrideSettings(CJwDoc& doc, const PrintOptions& o) {
  DocumentPrintSettings s = ReadPrintSettings(doc);
  s.outZoom = o.outZoom.value_or(s.outZoom);
  s.sheetsAcross = o.sheetsAcross.value_or(s.sheetsAcross);
  s.sheetsDown = o.sheetsDown.value_or(s.sheetsDown);
  s.printRect = o.printRect.value_or(s.printRect);
  s.twipsPrecision = o.twipsPrecision.value_or(s.twipsPrecision);
  WritePrintSettings(doc, s);
}

// The drawing read and made ready as its options ask; nothing, after the
// reason was written, when that fails.
std::unique_ptr<CJwDoc> OpenForPrinting(CliServices& services, const std::string& path, const PrintOptions& o) {
  auto doc = services.Open(path);
  if (!doc) return nullptr;
  if (o.propertySet && !ApplyByTitle(*doc, PropertySetStore(services.Settings(), services.Codec()), services.Messages(),
                                     services.Codec().FromUtf8(*o.propertySet))) {
    return nullptr;
  }
  if (o.pages && !UsePageSource(*doc, *o.pages, services.PageSets(), services.Messages())) {
    std::cerr << PrintableText(path) << ": the page set " << PrintableText(o.pages->setFile) << " could not be read\n";
    return nullptr;
  }
  OverrideSettings(*doc, o);
  return doc;
}

// Draws every page of the drawing; stops at the first page after the output
// could no longer be written, since nothing drawn then would reach it.
bool PrintDrawing(const OpenedDrawing& drawing, PrintDestination& destination, Prompts& messages) {
  if (!destination.BeginJob(drawing.path)) return false;
  DocumentPrintJob job(*drawing.doc, destination.Printable());
  const int total = job.PageTotal();
  for (int n = 1; n <= total && !destination.Failed(); ++n) job.PrintPage(n, destination.NextPage(), &messages);
  return destination.EndJob();
}

// Every page of every copy; nothing when that is more than a job may have,
// after saying how many it would be.
bool PageCountAllowed(const std::vector<OpenedDrawing>& drawings, PrintableSize printable, int copies) {
  long long perCopy = 0;
  for (const OpenedDrawing& drawing : drawings) perCopy += DocumentPrintJob(*drawing.doc, printable).PageTotal();
  const long long total = perCopy * copies;
  if (total <= kMostPagesInJob) return true;
  std::cerr << "tarvo-cli print: the job would have " << total << " pages (" << perCopy << " a copy, " << copies
            << (copies == 1 ? " copy" : " copies") << "); at most " << kMostPagesInJob
            << " pages are printed at once. Print fewer copies, sheets or pages; nothing was printed\n";
  return false;
}

}  // namespace

int RunPrint(const Arguments& args) {
  const PrintOptionsParse parse = ParsePrintOptions(args);
  if (!parse.error.empty()) {
    std::cerr << "tarvo-cli print: " << parse.error << "\n" << kUsage;
    return 2;
  }
  const PrintOptions& o = parse.options;
  CliServices services;
  bool failed = false;
  std::vector<OpenedDrawing> drawings;
  for (const std::string& path : o.files) {
    if (auto doc = OpenForPrinting(services, path, o)) {
      drawings.push_back({path, std::move(doc)});
    } else {
      std::cerr << PrintableText(path) << ": skipped\n";
      failed = true;
    }
  }
  // Made once everything is read, so that no file the job read (a drawing, a
  // page set, the settings) can be what it writes.
  const PaperChoice paper{o.paper, o.landscape};
  std::unique_ptr<PrintDestination> destination =
      o.output.empty() ? MakeQueueDestination(o.printer, paper, services.Codec())
                       : MakePdfDestination(o.output, services.OutputRequest(), paper, services.Codec());
  if (!destination) return 2;
  const PrintableSize printable = destination->Printable();
  for (const OpenedDrawing& drawing : drawings) {
    // With --active-settings the first drawing stands for the active one.
    if (o.activeSettings && &drawing != &drawings.front()) {
      WritePrintSettings(*drawing.doc, ReadPrintSettings(*drawings.front().doc));
    } else {
      ComputePrintWindow(*drawing.doc, printable);
    }
  }
  if (!PageCountAllowed(drawings, printable, o.copies)) return 2;
  for (int copy = 0; copy < o.copies && !destination->Failed(); ++copy) {
    for (const OpenedDrawing& drawing : drawings) {
      if (!PrintDrawing(drawing, *destination, services.Messages())) {
        std::cerr << PrintableText(drawing.path) << ": could not be printed on " << PrintableText(o.printer) << "\n";
        failed = true;
      }
    }
  }
  if (const int status = ReportWrite(o.output, "the PDF", destination->Finish()); status != 0) return status;
  return failed ? 1 : 0;
}

}  // namespace tarvo::cli
