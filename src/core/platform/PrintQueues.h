#pragma once
// The print system as printing sees it: the queues the user may print on,
// and what each one offers and is doing, as the print system itself tells it
// (not a driver's description file, which many queues do not have).
#include <string>
#include <vector>

namespace tarvo {

// What a printer cannot print on at the edges of a paper held upright, in
// millimetres.
struct PaperMargins {
  double left = 0, right = 0, top = 0, bottom = 0;
  friend bool operator==(const PaperMargins&, const PaperMargins&) = default;
};

// A paper a queue takes: the print system's name for it ("iso_a3_297x420mm",
// perhaps with "_borderless" after it), its size held upright and the margins
// the printer keeps on it.
struct QueueMedia {
  std::string name;
  double widthMm = 0, heightMm = 0;
  PaperMargins margins;
  friend bool operator==(const QueueMedia&, const QueueMedia&) = default;
};

// Why a print queue cannot be used, or did not take a job.
enum class QueueProblem { None, NoSuchQueue, Stopped, NotAccepting, Rejected, Unreachable };

// A job option of the print system: name and value ("media", "iso_a3_297x420mm").
struct JobOption {
  std::string name, value;
  friend bool operator==(const JobOption&, const JobOption&) = default;
};

struct PrintQueue {
  std::string name;         // as jobs address it
  std::string description;  // for people; may be empty
  bool isDefault = false;
};

struct QueueDetails {
  std::string defaultMedia;       // the name of the paper jobs get by default; empty when it says none
  std::vector<QueueMedia> media;  // every paper it lists, in its order
  bool landscapeByDefault = false;
  bool stopped = false;
  bool acceptingJobs = true;
  std::string stateMessage;  // what the print system says about its state; may be empty
};

class PrintQueues {
 public:
  virtual ~PrintQueues() = default;
  // The queues, the system's default one first.
  virtual std::vector<PrintQueue> Queues() = 0;
  // None with the details filled in; NoSuchQueue or Unreachable (the print
  // system does not answer), details untouched, otherwise.
  virtual QueueProblem Details(const std::string& queue, QueueDetails& details) = 0;
};

}  // namespace tarvo
