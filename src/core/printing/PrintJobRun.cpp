#include "core/printing/PrintJobRun.h"

#include "core/document/DocumentMessages.h"
#include "core/document/ReadOnlyReplacement.h"
#include "core/printing/PrintingTexts.h"

namespace tarvo {
namespace {

std::string QueueMessage(const std::string& queue, QueueProblem problem, const std::string& detail) {
  std::string text = std::string(printtexts::kQueueOpen) + queue + printtexts::kQueueClose;
  switch (problem) {
    case QueueProblem::NoSuchQueue:
      text += printtexts::kQueueMissing;
      break;
    case QueueProblem::Stopped:
      text += printtexts::kQueueStopped;
      break;
    case QueueProblem::NotAccepting:
      text += printtexts::kQueueNotAccepting;
      break;
    case QueueProblem::Unreachable:
      text += printtexts::kQueueUnreachable;
      break;
    case QueueProblem::Rejected:
    case QueueProblem::None:
      text += printtexts::kQueueRejected;
      break;
  }
  if (!detail.empty()) text += "\n" + detail;
  return text + printtexts::kNothingPrinted;
}

}  // namespace

QueueProblem QueueReadiness(const PrinterSelection& printer, std::string& detail) {
  QueueDetails details;
  if (const QueueProblem problem = printer.Queues().Details(printer.Queue(), details); problem != QueueProblem::None) {
    return problem;
  }
  detail = details.stateMessage;
  if (details.stopped) return QueueProblem::Stopped;
  if (!details.acceptingJobs) return QueueProblem::NotAccepting;
  detail.clear();
  return QueueProblem::None;
}

namespace {

PrintJobReport Failed(Prompts& prompts, const std::string& message) {
  prompts.Show(message, PromptButtons::Ok, PromptIcon::Warning);
  return {PrintJobOutcome::Failed, {}, {}};
}

std::string FileMessage(const std::string& file, const WriteResult& written) {
  return std::string(printtexts::kPdfNotWritten) + file + "\n" +
         messages::FileProblemText(written.problem, written.detail);
}

}  // namespace

PrintJobReport RunPrintJob(DocumentPrintJob& job, const PrinterSelection& printer, const PrintJobRequest& request,
                           PrintJobHost& host, Prompts& prompts) {
  const bool toQueue = !printer.IsPdfPrinter();
  if (toQueue) {
    std::string detail;
    if (const QueueProblem problem = QueueReadiness(printer, detail); problem != QueueProblem::None) {
      return Failed(prompts, QueueMessage(printer.Queue(), problem, detail));
    }
  }

  PrintOutputRequest opening;
  opening.file = toQueue ? std::string() : request.file;
  opening.queue = printer.Queue();
  opening.title = request.title;
  opening.options = printer.JobOptions(request.copies, request.collate);
  opening.paper = printer.JobPage();
  std::unique_ptr<PrintOutput> output;
  const WriteResult opened = WriteAskingToReplaceReadOnly(prompts, request.file + printtexts::kReplaceReadOnlyPdf,
                                                          [&](const WriteRequest& write) {
                                                            opening.write = write;
                                                            output = host.OpenOutput(opening);
                                                            return output->Failure();
                                                          });
  if (!opened.Written()) return Failed(prompts, FileMessage(toQueue ? request.title : request.file, opened));

  // A queue makes the copies itself; a file holds them all.
  const JobPageOrder order(request.first, request.last, toQueue ? 1 : request.copies, request.collate);
  const auto proceed = [&host](long long done, long long total) { return host.Continue(done, total); };
  if (!job.PrintPages(order, *output, proceed, &prompts)) {
    return {PrintJobOutcome::Cancelled, {}, printtexts::kJobCancelled};
  }

  const PrintDelivery delivery = output->Deliver();
  if (!delivery.written.Written()) {
    return Failed(prompts, FileMessage(toQueue ? request.title : request.file, delivery.written));
  }
  if (delivery.queueProblem != QueueProblem::None) {
    return Failed(prompts, QueueMessage(printer.Queue(), delivery.queueProblem, delivery.detail));
  }
  const std::string status = toQueue ? std::string(printtexts::kSentJob) + delivery.name + printtexts::kSentJobTo +
                                           printer.Queue() + printtexts::kSentJobEnd
                                     : printtexts::kPrintedToPdf + delivery.name;
  return {PrintJobOutcome::Printed, delivery.name, status};
}

}  // namespace tarvo
