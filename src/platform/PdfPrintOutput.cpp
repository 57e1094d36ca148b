/*
 * Writes a job's PDF into the requested file or, when none is named, into a temporary one, so
 * exactly one of file_ and temporary_ is set. The surface is made with the first page and writes
 * to that stream. Delivery finishes the surface first and only then commits the file or submits
 * the temporary one.
 */
#include "platform/PdfPrintOutput.h"

#include <unistd.h>

#include <QDir>
#include <cerrno>

#include "platform/SystemErrors.h"

namespace tarvo {

// The job's PDF in a temporary file of its own (removed with the output, and
// by SIGINT or SIGTERM meanwhile), read back when the job goes to its queue.
class PdfPrintOutput::TemporarySink final : public OutputSink {
 public:
  TemporarySink() : file_((QDir::tempPath() + QStringLiteral("/tarvo-job-XXXXXX.pdf")).toStdString(), 4) {
    if (!file_.IsCreated()) failure_ = WriteFailure(errno);
  }
  bool Write(std::span<const std::uint8_t> bytes) override {
    // Once a write has failed all later ones are refused, which keeps the first error as the one
    // reported.
    if (!failure_.Written()) return false;
    while (!bytes.empty()) {
      const ssize_t written = ::write(file_.Fd().Get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) {
        failure_ = WriteFailure(errno);
        return false;
      }
      // A write may take only part: of 10000 bytes with 4096 taken, 5904 go round again.
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
  }
  const WriteResult& Failure() const { return failure_; }
  int Fd() { return file_.Fd().Get(); }

 private:
  PendingTemporaryFile file_;
  WriteResult failure_;
};

PdfPrintOutput::PdfPrintOutput(const PrintOutputRequest& request, CupsPrintQueues& queues, const TextCodec& codec)
    : request_(request), queues_(queues), codec_(codec) {
  if (request_.file.empty()) {
    temporary_ = std::make_unique<TemporarySink>();
  } else {
    file_ = std::make_unique<SafeFileStream>(request_.file, request_.write);
  }
}

PdfPrintOutput::~PdfPrintOutput() {
  surface_.reset();  // before the stream it writes to
}

WriteResult PdfPrintOutput::Failure() const {
  if (ended_) return *ended_;
  return file_ ? file_->Failure() : temporary_->Failure();
}

Surface& PdfPrintOutput::NextPage() {
  if (!surface_) {
    OutputSink& sink = file_ ? static_cast<OutputSink&>(*file_) : *temporary_;
    surface_ = std::make_unique<PdfSurface>(sink, request_.paper, codec_, kResolution);
  } else {
    surface_->NewPage();
  }
  return *surface_;
}

PrintDelivery PdfPrintOutput::Deliver() {
  PrintDelivery delivery;
  if (delivered_) {
    delivery.written = {FileProblem::Other, "the job was delivered before"};
    return delivery;
  }
  // Set before the work starts, so a delivery that fails cannot be repeated either.
  delivered_ = true;
  if (!surface_) NextPage();  // a job of no pages is one blank page
  const bool completed = surface_->Finish();
  surface_.reset();
  // Finishing may still write, so the stream is asked only now. Its own error is the more exact
  // one and is kept; this general one serves when the stream has none.
  if (Failure().Written() && !completed) ended_ = WriteResult{FileProblem::Other, "the PDF could not be completed"};
  delivery.written = Failure();
  if (!delivery.written.Written()) return delivery;
  if (file_) {
    delivery.written = file_->Commit();
    delivery.name = request_.file;
    return delivery;
  }
  return queues_.Submit(request_.queue, request_.title, request_.options, temporary_->Fd());
}

}  // namespace tarvo
