#include "cli/PrintDestination.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <iostream>

#include "core/printing/PrintableSizeCache.h"
#include "platform/PdfSurface.h"
#include "platform/PrinterSurface.h"
#include "platform/QtPrinterDevice.h"
#include "platform/SafeFileWrite.h"

namespace tarvo::cli {
namespace {

// The resolution of the PDF's device units; the mapping measures millimetres
// whatever it is.
constexpr int kPdfResolution = 1200;

QPageLayout::Orientation OrientationOf(const PaperChoice& choice, QPageLayout::Orientation otherwise) {
  if (!choice.landscape) return otherwise;
  return *choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

class PdfDestination final : public PrintDestination {
 public:
  PdfDestination(const std::string& path, const WriteRequest& request, const PaperChoice& paper, const TextCodec& codec)
      : file_(path, request),
        pageSize_(PageSizeOf(paper.paper.value_or("A3"))),
        orientation_(OrientationOf(paper, QPageLayout::Landscape)),
        surface_(std::make_unique<PdfSurface>(file_, pageSize_, orientation_, codec, kPdfResolution)) {}
  PrintableSize Printable() const override {
    const QSizeF paper = QPageLayout(pageSize_, orientation_, {}).fullRect(QPageLayout::Millimeter).size();
    return WholeMillimetres({paper.width(), paper.height()});
  }
  bool BeginJob(const std::string&) override { return true; }
  Surface& NextPage() override {
    if (pages_++ > 0) surface_->NewPage();
    return *surface_;
  }
  bool EndJob() override { return true; }
  bool Failed() const override { return !file_.Failure().Written(); }
  WriteResult Finish() override {
    if (!file_.Failure().Written()) return file_.Failure();
    if (pages_ == 0) return {};  // the temporary file goes with the stream
    const bool finished = surface_->Finish();
    surface_.reset();
    if (!file_.Failure().Written()) return file_.Failure();
    if (!finished) return {FileProblem::Other, "the PDF could not be completed"};
    return file_.Commit();
  }

 private:
  SafeFileStream file_;
  QPageSize pageSize_;
  QPageLayout::Orientation orientation_;
  std::unique_ptr<PdfSurface> surface_;
  int pages_ = 0;
};

class QueueDestination final : public PrintDestination {
 public:
  QueueDestination(const QPrinterInfo& queue, const PaperChoice& paper, const TextCodec& codec)
      : queue_(queue), paper_(paper), codec_(codec) {}
  PrintableSize Printable() const override {
    QPrinter printer(queue_, QPrinter::HighResolution);
    SetUp(printer);
    QtPrinterDevice device(printer);
    const auto area = device.PrintableArea();
    return area ? WholeMillimetres(*area) : PrintableSize{};
  }
  bool BeginJob(const std::string& name) override {
    printer_ = std::make_unique<QPrinter>(queue_, QPrinter::HighResolution);
    SetUp(*printer_);
    printer_->setDocName(QString::fromStdString(name));
    surface_ = std::make_unique<PrinterSurface>(*printer_, codec_);
    pages_ = 0;
    return printer_->printerState() != QPrinter::Error;
  }
  Surface& NextPage() override {
    if (pages_++ > 0) surface_->NewPage();
    return *surface_;
  }
  bool EndJob() override {
    surface_.reset();  // sends the job
    const bool printed = printer_->printerState() != QPrinter::Error && printer_->printerState() != QPrinter::Aborted;
    printer_.reset();
    return printed;
  }
  // Each job is sent on its own; one refused says nothing of the next.
  bool Failed() const override { return false; }
  WriteResult Finish() override { return {}; }

 private:
  void SetUp(QPrinter& printer) const {
    if (paper_.paper) printer.setPageSize(QueuePageSize(PageSizeOf(*paper_.paper)));
    printer.setPageOrientation(OrientationOf(paper_, printer.pageLayout().orientation()));
  }

  // The queue's own form of a paper: its driver may round the size (A4 as
  // 595 x 842 points), and a page of another size would be scaled to fit.
  QPageSize QueuePageSize(const QPageSize& wanted) const {
    for (const QPageSize& offered : queue_.supportedPageSizes()) {
      if (offered.id() == wanted.id()) return offered;
    }
    return wanted;
  }

  QPrinterInfo queue_;
  PaperChoice paper_;
  const TextCodec& codec_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrinterSurface> surface_;
  int pages_ = 0;
};

}  // namespace

std::unique_ptr<PrintDestination> MakePdfDestination(const std::string& path, const WriteRequest& request,
                                                     const PaperChoice& paper, const TextCodec& codec) {
  return std::make_unique<PdfDestination>(path, request, paper, codec);
}

std::unique_ptr<PrintDestination> MakeQueueDestination(const std::string& queue, const PaperChoice& paper,
                                                       const TextCodec& codec) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(queue));
  if (info.isNull()) {
    std::cerr << "tarvo-cli print: there is no print queue named " << queue << "\n";
    return nullptr;
  }
  return std::make_unique<QueueDestination>(info, paper, codec);
}

}  // namespace tarvo::cli
