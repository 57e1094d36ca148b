#pragma once
// One print job of a document onto the application's printer: the queue is
// asked first whether it can take a job, the output is opened (a file the
// user may not write only when they agree to replace it), the pages are drawn
// with the progress told before each, and the PDF is delivered to its file or
// queue. Whatever stops the job is told to the user with its reason, and a
// job that does not end delivered leaves the file and the queue as they were.
#include <memory>
#include <string>
#include <vector>

#include "core/platform/PrintOutput.h"
#include "core/platform/Prompts.h"
#include "core/printing/DocumentPrintJob.h"
#include "core/printing/PrinterSelection.h"

namespace tarvo {

struct PrintJobRequest {
  std::string file;         // the PDF file (a UTF-8 path) when the printer is the PDF printer
  std::string title;        // the job's name in the queue (UTF-8)
  int first = 1, last = 1;  // printed pages, counted from 1
  int copies = 1;
  bool collate = true;  // copies as whole series, else each page its copies in turn
};

// What the output of a job is opened with.
struct PrintOutputRequest {
  std::string file;  // empty for a queue
  WriteRequest write;
  std::string queue;
  std::string title;
  std::vector<JobOption> options;
  JobPaper paper;
};

class PrintJobHost {
 public:
  virtual ~PrintJobHost() = default;
  virtual std::unique_ptr<PrintOutput> OpenOutput(const PrintOutputRequest& request) = 0;
  // Told before each page: done of total pages are drawn. False stops the job.
  virtual bool Continue(long long done, long long total) = 0;
};

enum class PrintJobOutcome { Printed, Cancelled, Failed };

struct PrintJobReport {
  PrintJobOutcome outcome = PrintJobOutcome::Failed;
  std::string delivered;  // the file written or the queue's name of the job
  std::string status;     // a line for the status bar; empty when a message said it
};

// Whether the chosen queue can take a job now; the reason it cannot
// otherwise, with what the print system says about it in detail.
QueueProblem QueueReadiness(const PrinterSelection& printer, std::string& detail);

PrintJobReport RunPrintJob(DocumentPrintJob& job, const PrinterSelection& printer, const PrintJobRequest& request,
                           PrintJobHost& host, Prompts& prompts);

}  // namespace tarvo
