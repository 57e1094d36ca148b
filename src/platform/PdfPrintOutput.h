#pragma once
// The output of a print job in this program's own PDF writer, pages of the
// job's paper with the device origin at its printable area: written through
// the safe write into the PDF file, or into a temporary file that goes to the
// print queue as the job once every page is done.
#include <memory>
#include <optional>

#include "core/platform/PrintOutput.h"
#include "core/platform/TextCodec.h"
#include "core/printing/PrintJobRun.h"
#include "platform/CupsPrintQueues.h"
#include "platform/PdfSurface.h"
#include "platform/PendingTemporaryFiles.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {

class PdfPrintOutput final : public PrintOutput {
 public:
  // The resolution of the PDF's device units; the printer mappings measure
  // millimetres whatever it is, and one value for every job keeps the pages
  // of the same settings byte for byte the same.
  static constexpr int kResolution = 1200;

  // A file when request.file is set, else a job for request.queue on queues
  // (which must outlive the output).
  PdfPrintOutput(const PrintOutputRequest& request, CupsPrintQueues& queues, const TextCodec& codec);
  ~PdfPrintOutput() override;

  WriteResult Failure() const override;
  Surface& NextPage() override;
  PrintDelivery Deliver() override;

 private:
  class TemporarySink;

  PrintOutputRequest request_;
  CupsPrintQueues& queues_;
  const TextCodec& codec_;
  std::unique_ptr<SafeFileStream> file_;
  std::unique_ptr<TemporarySink> temporary_;
  std::unique_ptr<PdfSurface> surface_;
  std::optional<WriteResult> ended_;  // the PDF's completion failed
  bool delivered_ = false;
};

}  // namespace tarvo
