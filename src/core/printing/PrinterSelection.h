#pragma once
// The application's printer: one of the print system's queues, or the PDF
// file printer that is always there, with the paper, orientation and quality
// the next job prints with. A queue's papers, default paper and margins come
// from the queue itself. It is the printer the print layout measures its
// sheets with and other programs change the settings record of.
#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/PrintOutput.h"
#include "core/platform/PrintQueues.h"
#include "core/platform/PrinterDevice.h"
#include "core/printing/PrinterPapers.h"

namespace tarvo {

struct PrinterEntry {
  std::string queue;  // empty for the PDF file printer
  std::string label;  // what the user sees: the queue's name, or "PDF ファイル"
  bool isDefault = false;
  friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

class PrinterSelection final : public PrinterDevice {
 public:
  // The system's default queue with its own default paper, or the PDF
  // printer on A3 landscape when no queue is the default. queues must
  // outlive the selection (and its copies).
  explicit PrinterSelection(PrintQueues& queues);

  // What can be chosen: the queues, the system's default first, then the PDF printer.
  std::vector<PrinterEntry> Printers() const;
  // Empty while the PDF printer is chosen.
  const std::string& Queue() const { return queue_; }
  PrintQueues& Queues() const { return *queues_; }
  bool IsPdfPrinter() const { return queue_.empty(); }
  std::string Label() const;

  // Chooses a printer (an empty name: the PDF printer); the paper stays when
  // the printer takes it, else the printer's default paper is chosen. False,
  // nothing changed, when there is no such queue.
  bool SelectPrinter(const std::string& queue);
  // The chosen printer's own paper and orientation: a queue's defaults, A3
  // landscape on the PDF printer.
  void UsePrinterDefaults();
  // The papers the chosen printer takes, the one chosen among them.
  std::vector<QueueMedia> Papers() const;
  const QueueMedia& Paper() const { return paper_; }
  // One of Papers() by its media name; false, nothing changed, for another.
  bool SelectPaper(const std::string& mediaName);
  // A paper of the list: the queue's own form of it with its margins (or, one
  // the queue does not list, with its default paper's margins).
  void SelectKnownPaper(const PrinterPaper& paper);
  bool Landscape() const { return landscape_; }
  void SetLandscape(bool landscape) { landscape_ = landscape; }
  std::int16_t Quality() const { return quality_; }
  // A quality code or a resolution; false, nothing changed, for neither.
  bool SetQuality(std::int16_t quality);

  // The paper of a job turned to the orientation, with its printable area.
  JobPaper JobPage() const;
  // What a job on the chosen queue asks for: the paper, the orientation, the
  // quality, and the copies (collated or not) when there are several.
  std::vector<JobOption> JobOptions(int copies, bool collate) const;

  // PrinterDevice: the printable area of the chosen paper; the settings
  // record of the chosen paper, orientation and quality.
  std::optional<PrintableAreaMm> PrintableArea() override;
  std::optional<PrinterSettingsRecord> ReadSettings() override;
  bool WriteSettings(const PrinterSettingsRecord& settings) override;

 private:
  PrintQueues* queues_;
  std::string queue_;
  QueueDetails details_;
  QueueMedia paper_;
  bool landscape_ = true;
  std::int16_t quality_;
};

}  // namespace tarvo
