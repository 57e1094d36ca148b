// tarvo-cli print FILE... (-o OUT.pdf | --printer QUEUE) [--zoom PERCENT]
//   [--sheets ACROSSxDOWN] [--range user|frame|auto] [--precision 0.1mm|1440dpi]
//   [--paper A4|A3|A2|A1|A0] [--orientation portrait|landscape]
//   [--pages wizard-groups|wizard-layers|SET.BPD] [--copies N]
//   [--property-set TITLE] [--active-settings]
// Prints drawings as the desktop application's print jobs do, one after
// another: every sheet of every page of each drawing, the whole series once
// per copy, into one PDF file or as one job per drawing on a print queue,
// through the same PDF writer and the same hand-over to the queue.
#include <iostream>

#include "cli/CliServices.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "cli/PrintOptions.h"
#include "cli/PrintableText.h"
#include "cli/UsageText.h"
#include "core/drawprops/PropertySetApply.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/DocumentPrintSettings.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/PrintJobRun.h"
#include "core/printing/PrintPages.h"
#include "core/printing/PrintableSizeCache.h"
#include "platform/CupsPrintQueues.h"
#include "platform/PdfPrintOutput.h"

namespace tarvo::cli {
namespace {

struct OpenedDrawing {
  std::string path;
  std::unique_ptr<CJwDoc> doc;
};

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
  ChangePrintSettings(*doc, o.settings);
  // The lines print in the order a desktop window has put them in by the time
  // its drawing shows whole: longest first.
  while (doc->SortLineOrderStep(-1) != 0) {
  }
  return doc;
}

// The print system as a job into a PDF file sees it: no queue at all. Such a
// job never waits for CUPS, and libcups, once it connects, ignores SIGPIPE for
// the whole program, which a job that has nothing to do with it should not.
class NoPrintQueues final : public PrintQueues {
 public:
  std::vector<PrintQueue> Queues() override { return {}; }
  QueueProblem Details(const std::string&, QueueDetails&) override { return QueueProblem::NoSuchQueue; }
};

const char* QueueReason(QueueProblem problem) {
  switch (problem) {
    case QueueProblem::NoSuchQueue:
      return "there is no such print queue";
    case QueueProblem::Stopped:
      return "the queue is stopped";
    case QueueProblem::NotAccepting:
      return "the queue does not accept jobs";
    case QueueProblem::Unreachable:
      return "the print system (CUPS) does not answer";
    case QueueProblem::Rejected:
    case QueueProblem::None:
      break;
  }
  return "the queue refused the job";
}

// The printer the options name with the paper they name: the queue's own
// paper and orientation unless given, A3 landscape for a PDF. 0, or the exit
// status after the reason was written when the queue cannot take a job: 2
// for a queue that does not exist, 1 for one that cannot print now.
int ChoosePrinter(PrinterSelection& printer, const PrintOptions& o) {
  if (!o.printer.empty()) {
    QueueDetails details;
    std::string detail;
    QueueProblem problem = printer.Queues().Details(o.printer, details);
    if (problem == QueueProblem::None && printer.SelectPrinter(o.printer)) problem = QueueReadiness(printer, detail);
    printer.UsePrinterDefaults();
    if (problem != QueueProblem::None) {
      std::cerr << "tarvo-cli print: " << PrintableText(o.printer) << ": " << QueueReason(problem)
                << (detail.empty() ? "" : " (" + detail + ")") << "\n";
      return problem == QueueProblem::NoSuchQueue ? 2 : 1;
    }
  } else {
    printer.SelectPrinter({});
    printer.UsePrinterDefaults();
  }
  if (o.paper) printer.SelectKnownPaper(*PaperNamed(*o.paper));
  if (o.landscape) printer.SetLandscape(*o.landscape);
  return 0;
}

// One job of a drawing on the queue; false, after the reason was written,
// when the queue did not take it.
bool PrintOnQueue(const OpenedDrawing& drawing, const PrinterSelection& printer, PrintableSize printable,
                  CupsPrintQueues& queues, CliServices& services) {
  PrintOutputRequest request;
  request.queue = printer.Queue();
  request.title = drawing.path.substr(drawing.path.find_last_of('/') + 1);
  request.options = printer.JobOptions(1, true);
  request.paper = printer.JobPage();
  PdfPrintOutput output(request, queues, services.Codec());
  DocumentPrintJob job(*drawing.doc, printable);
  job.PrintPages(JobPageOrder(1, job.PageTotal(), 1, true), output, nullptr, &services.Messages());
  const PrintDelivery delivery = output.Deliver();
  if (!delivery.written.Written()) {
    return ReportWrite(drawing.path, "the print job", delivery.written) == 0;
  }
  if (delivery.queueProblem != QueueProblem::None) {
    std::cerr << PrintableText(drawing.path) << ": could not be printed on " << PrintableText(printer.Queue()) << ": "
              << QueueReason(delivery.queueProblem) << (delivery.detail.empty() ? "" : " (" + delivery.detail + ")")
              << "\n";
    return false;
  }
  std::cout << PrintableText(drawing.path) << ": " << PrintableText(delivery.name) << "\n";
  return true;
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
  const auto parse = ParsePrintOptions(args);
  if (!parse.options) return RefuseArguments(PrintSyntax(), parse.error);
  const PrintOptions& o = *parse.options;
  CliServices services;
  CupsPrintQueues queues;
  NoPrintQueues noQueues;
  PrinterSelection printer(o.printer.empty() ? static_cast<PrintQueues&>(noQueues) : queues);
  if (const int status = ChoosePrinter(printer, o); status != 0) return status;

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
  // The PDF file holds every drawing. It is made once everything is read, so
  // that no file the job read (a drawing, a page set, the settings) can be
  // what it writes, and before any drawing is drawn.
  std::unique_ptr<PdfPrintOutput> file;
  if (printer.IsPdfPrinter()) {
    PrintOutputRequest request;
    request.file = o.output;
    request.write = services.OutputRequest();
    request.paper = printer.JobPage();
    file = std::make_unique<PdfPrintOutput>(request, queues, services.Codec());
    if (const WriteResult failure = file->Failure(); !failure.Written())
      return ReportWrite(o.output, "the PDF", failure);
  }
  PrintableSizeCache size(printer);
  const PrintableSize printable = size.GetPrintableSize();
  for (const OpenedDrawing& drawing : drawings) {
    // With --active-settings the first drawing stands for the active one.
    if (o.activeSettings && &drawing != &drawings.front()) {
      WritePrintSettings(*drawing.doc, ReadPrintSettings(*drawings.front().doc));
    } else {
      ComputePrintWindow(*drawing.doc, printable);
    }
  }
  if (!PageCountAllowed(drawings, printable, o.copies)) return 2;
  // A PDF that can no longer be written takes no more copies.
  for (int copy = 0; copy < o.copies && (!file || file->Failure().Written()); ++copy) {
    for (const OpenedDrawing& drawing : drawings) {
      if (file) {
        DocumentPrintJob job(*drawing.doc, printable);
        job.PrintPages(JobPageOrder(1, job.PageTotal(), 1, true), *file, nullptr, &services.Messages());
      } else if (!PrintOnQueue(drawing, printer, printable, queues, services)) {
        failed = true;
      }
    }
  }
  // Nothing is written when no drawing could be read.
  if (file && !drawings.empty()) {
    if (const int status = ReportWrite(o.output, "the PDF", file->Deliver().written); status != 0) return status;
  }
  return failed ? 1 : 0;
}

}  // namespace tarvo::cli
