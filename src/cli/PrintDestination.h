#pragma once
// Where tarvo-cli print sends its pages: one PDF file for all drawings,
// written as the pages are drawn to a temporary file that replaces the target
// once every page is done, or a print queue with one job per drawing.
#include <memory>
#include <optional>
#include <string>

#include "core/platform/FileAccess.h"
#include "core/platform/Surface.h"
#include "core/platform/TextCodec.h"
#include "core/printing/PrintLayout.h"

namespace tarvo::cli {

struct PaperChoice {
  std::optional<std::string> paper;  // a name of the printer papers list
  std::optional<bool> landscape;
};

class PrintDestination {
 public:
  virtual ~PrintDestination() = default;
  // The printable area in whole millimetres.
  virtual PrintableSize Printable() const = 0;
  // A job of this name starts; false when the printer refuses it.
  virtual bool BeginJob(const std::string& name) = 0;
  // A blank page of the job to draw on.
  virtual Surface& NextPage() = 0;
  // False when the job could not be printed.
  virtual bool EndJob() = 0;
  // True once the output can no longer be written (a full disk): pages drawn
  // from then on would be lost.
  virtual bool Failed() const = 0;
  // Puts the output (a PDF file) in place; nothing when no page was drawn.
  virtual WriteResult Finish() = 0;
};

// A PDF file at path, written as request allows, of the paper chosen (A3
// landscape unless named), the whole paper printable.
std::unique_ptr<PrintDestination> MakePdfDestination(const std::string& path, const WriteRequest& request,
                                                     const PaperChoice& paper, const TextCodec& codec);
// The queue of that name with its own paper unless one is named; null, with
// the reason on standard error, when there is no such queue.
std::unique_ptr<PrintDestination> MakeQueueDestination(const std::string& queue, const PaperChoice& paper,
                                                       const TextCodec& codec);

}  // namespace tarvo::cli
