#include "core/printing/PrinterSelection.h"

#include <algorithm>

#include "core/printing/PrinterPapers.h"
#include "core/printing/PrintingTexts.h"
#include "core/printing/QueuePapers.h"

namespace tarvo {
namespace {

// The print system's orientation and quality codes.
constexpr int kIppPortrait = 3, kIppLandscape = 4;
constexpr int kIppDraft = 3, kIppNormal = 4, kIppHigh = 5;

int IppQuality(int quality) {
  switch (quality) {
    case kQualityDraft:
    case kQualityLow:
      return kIppDraft;
    case kQualityHigh:
      return kIppHigh;
    default:
      break;
  }
  const int dpi = ResolutionOfQuality(quality);
  if (dpi >= ResolutionOfQuality(kQualityHigh)) return kIppHigh;
  if (dpi < ResolutionOfQuality(kQualityLow)) return kIppDraft;
  return kIppNormal;
}

const PrinterPaper& A3() { return *PaperOfCode(8); }

}  // namespace

PrinterSelection::PrinterSelection(PrintQueues& queues)
    : queues_(&queues), paper_(MarginlessMedia(A3())), quality_(kQualityMedium) {
  for (const PrintQueue& q : queues.Queues()) {
    if (q.isDefault && SelectPrinter(q.name)) {
      UsePrinterDefaults();
      break;
    }
  }
}

std::vector<PrinterEntry> PrinterSelection::Printers() const {
  std::vector<PrinterEntry> printers;
  for (const PrintQueue& q : queues_->Queues()) printers.push_back({q.name, q.name, q.isDefault});
  std::stable_partition(printers.begin(), printers.end(), [](const PrinterEntry& p) { return p.isDefault; });
  printers.push_back({{}, printtexts::kPdfPrinterLabel, false});
  return printers;
}

std::string PrinterSelection::Label() const { return IsPdfPrinter() ? printtexts::kPdfPrinterLabel : queue_; }

bool PrinterSelection::SelectPrinter(const std::string& queue) {
  QueueDetails details;
  if (!queue.empty() && queues_->Details(queue, details) != QueueProblem::None) return false;
  queue_ = queue;
  details_ = std::move(details);
  const std::vector<QueueMedia> papers = Papers();
  const auto same = std::find_if(papers.begin(), papers.end(), [&](const QueueMedia& p) {
    return PaperOfSize(p.widthMm, p.heightMm) != nullptr &&
           PaperOfSize(p.widthMm, p.heightMm) == PaperOfSize(paper_.widthMm, paper_.heightMm);
  });
  if (same != papers.end()) {
    paper_ = *same;
  } else {
    paper_ = IsPdfPrinter() ? MarginlessMedia(A3()) : DefaultPaperOfQueue(details_);
  }
  return true;
}

void PrinterSelection::UsePrinterDefaults() {
  paper_ = IsPdfPrinter() ? MarginlessMedia(A3()) : DefaultPaperOfQueue(details_);
  landscape_ = IsPdfPrinter() || details_.landscapeByDefault;
}

std::vector<QueueMedia> PrinterSelection::Papers() const {
  if (!IsPdfPrinter()) return PapersOfQueue(details_);
  std::vector<QueueMedia> papers;
  for (const PrinterPaper& p : PrinterPapers()) papers.push_back(MarginlessMedia(p));
  return papers;
}

bool PrinterSelection::SelectPaper(const std::string& mediaName) {
  for (const QueueMedia& p : Papers()) {
    if (p.name != mediaName) continue;
    paper_ = p;
    return true;
  }
  return false;
}

void PrinterSelection::SelectKnownPaper(const PrinterPaper& paper) {
  paper_ = IsPdfPrinter() ? MarginlessMedia(paper) : QueuePaperOfSize(details_, paper);
}

bool PrinterSelection::SetQuality(std::int16_t quality) {
  if (ResolutionOfQuality(quality) <= 0) return false;
  quality_ = quality;
  return true;
}

JobPaper PrinterSelection::JobPage() const {
  // Turned to landscape, the paper's left edge becomes the page's top and its
  // bottom edge the page's left (the content is turned counter-clockwise).
  const PaperMargins& m = paper_.margins;
  JobPaper page;
  page.widthMm = landscape_ ? paper_.heightMm : paper_.widthMm;
  page.heightMm = landscape_ ? paper_.widthMm : paper_.heightMm;
  page.printableLeftMm = landscape_ ? m.bottom : m.left;
  page.printableTopMm = landscape_ ? m.left : m.top;
  const double right = landscape_ ? m.top : m.right;
  const double bottom = landscape_ ? m.right : m.bottom;
  page.printableWidthMm = std::max(0.0, page.widthMm - page.printableLeftMm - right);
  page.printableHeightMm = std::max(0.0, page.heightMm - page.printableTopMm - bottom);
  return page;
}

std::vector<JobOption> PrinterSelection::JobOptions(int copies, bool collate) const {
  std::vector<JobOption> options{
      {"media", paper_.name},
      {"orientation-requested", std::to_string(landscape_ ? kIppLandscape : kIppPortrait)},
      {"print-quality", std::to_string(IppQuality(quality_))},
  };
  if (copies > 1) {
    options.push_back({"copies", std::to_string(copies)});
    options.push_back({"multiple-document-handling",
                       collate ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies"});
  }
  return options;
}

std::optional<PrintableAreaMm> PrinterSelection::PrintableArea() {
  const JobPaper page = JobPage();
  return PrintableAreaMm{page.printableWidthMm, page.printableHeightMm};
}

std::optional<PrinterSettingsRecord> PrinterSelection::ReadSettings() {
  const PrinterPaper* known = PaperOfSize(paper_.widthMm, paper_.heightMm);
  return PrinterSettingsRecord{known != nullptr ? known->code : kUserPaper, landscape_ ? kLandscape : kPortrait,
                               quality_};
}

bool PrinterSelection::WriteSettings(const PrinterSettingsRecord& settings) {
  if (const PrinterPaper* paper = PaperOfCode(settings.paperSize)) SelectKnownPaper(*paper);
  if (settings.orientation == kPortrait || settings.orientation == kLandscape) {
    landscape_ = settings.orientation == kLandscape;
  }
  SetQuality(settings.printQuality);
  return true;
}

}  // namespace tarvo
