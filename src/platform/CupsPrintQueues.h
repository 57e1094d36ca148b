#pragma once
// The print system's queues through libcups: the destinations the user has
// (the default one first), what each offers as the scheduler itself tells it
// (its default paper and the margins of every paper, which a queue without a
// driver description file has too), and jobs handed to a queue as PDF with
// their options, as current Linux programs hand them to CUPS.
#include <string>
#include <vector>

#include "core/platform/PrintOutput.h"
#include "core/platform/PrintQueues.h"

namespace tarvo {

class CupsPrintQueues final : public PrintQueues {
 public:
  // Reads the print server the environment names (CUPS_SERVER, the client
  // configuration) afresh, whatever an earlier user of libcups in this
  // process was told.
  CupsPrintQueues();

  std::vector<PrintQueue> Queues() override;
  QueueProblem Details(const std::string& queue, QueueDetails& details) override;

  // Sends the PDF in the open file fd (read from its start) to the queue as a
  // job of that title with the options; the delivery names the job
  // ("QUEUE-ID"), or says why the queue did not take it.
  PrintDelivery Submit(const std::string& queue, const std::string& title, const std::vector<JobOption>& options,
                       int fd);
};

}  // namespace tarvo
