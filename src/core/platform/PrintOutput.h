#pragma once
// Where the pages of one print job go: a PDF file, written in place of the
// file once the job is complete, or a print queue that gets the same PDF as a
// job. Until it is delivered nothing reaches the file or the queue, so that a
// job given up halfway leaves both as they were.
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/PrintQueues.h"
#include "core/platform/Surface.h"

namespace tarvo {

// The paper of a job as it is printed (turned to its orientation), and the
// part of it the printer can print on, in millimetres from its upper left
// corner. A page's surface has its device origin at the printable area's
// upper left corner and prints nothing outside that area.
struct JobPaper {
  double widthMm = 0, heightMm = 0;
  double printableLeftMm = 0, printableTopMm = 0;
  double printableWidthMm = 0, printableHeightMm = 0;
  friend bool operator==(const JobPaper&, const JobPaper&) = default;
};

struct PrintDelivery {
  WriteResult written;  // the PDF's own bytes: its file, or the job's temporary copy
  QueueProblem queueProblem = QueueProblem::None;
  std::string detail;  // the print system's words for a queue's refusal; may be empty
  std::string name;    // the file written, or the queue's name of the job ("tarvo-pdf-12")
};

class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  // The first failure of the output so far, if any: one that comes before
  // the first page (the file cannot be made) means the job cannot start, one
  // later that drawing more is pointless.
  virtual WriteResult Failure() const = 0;
  // A blank page to draw on: the first call gives the first page.
  virtual Surface& NextPage() = 0;
  // Completes the PDF and writes the file or hands the job to its queue; once.
  virtual PrintDelivery Deliver() = 0;
};

}  // namespace tarvo
