#pragma once
// A printer with a fixed printable area, a print system's queues, a job's
// output and a print command bar's surroundings, recorded, for the printing
// tests.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/PrintOutput.h"
#include "core/platform/PrintQueues.h"
#include "core/platform/PrinterDevice.h"
#include "core/printing/PrintCommandBar.h"
#include "core/render/NullSurface.h"

namespace tarvo::printing_testing {

class FakePrinter : public PrinterDevice {
 public:
  std::optional<PrintableAreaMm> PrintableArea() override { return area; }
  std::optional<PrinterSettingsRecord> ReadSettings() override {
    ++settingsReads;
    return settings;
  }
  bool WriteSettings(const PrinterSettingsRecord& s) override {
    if (!settings) return false;
    settings = s;
    return true;
  }
  std::optional<PrintableAreaMm> area = PrintableAreaMm{400, 280};
  std::optional<PrinterSettingsRecord> settings = PrinterSettingsRecord{8, 2, 600};
  int settingsReads = 0;
};

class FakeBarHost : public PrintBarHost {
 public:
  void ShowFields(const PrintBarFields& f) override {
    fields = f;
    ++fieldsShown;
  }
  PrintBarFields ReadFields() override { return fields; }
  void SetCaption(const std::string& c) override { caption = c; }
  void RepaintAnchorPicker() override { ++anchorRepaints; }
  void SetOutline(const std::optional<OutlineWindow>& outline) override { outlines.push_back(outline); }
  std::optional<ScreenMapping> ViewMapping() override { return mapping; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void SendToOwner(int id) override { sent.push_back(id); }
  void PostToOwner(int id) override { posted.push_back(id); }
  void PostToMainWindow(int id) override { postedToMain.push_back(id); }

  PrintBarFields fields;
  int fieldsShown = 0;
  std::string caption;
  int anchorRepaints = 0;
  std::vector<std::optional<OutlineWindow>> outlines;  // each change, in order
  std::optional<ScreenMapping> mapping;
  std::vector<std::string> messages;
  std::vector<int> sent, posted, postedToMain;
};

// Queues by name, as the print system would list them.
class FakeQueues : public PrintQueues {
 public:
  std::vector<PrintQueue> Queues() override {
    std::vector<PrintQueue> list;
    if (reachable) {
      for (const auto& [name, details] : queues) list.push_back({name, {}, name == defaultQueue});
    }
    return list;
  }
  QueueProblem Details(const std::string& queue, QueueDetails& details) override {
    ++detailsAsked;
    if (!reachable) return QueueProblem::Unreachable;
    const auto found = queues.find(queue);
    if (found == queues.end()) return QueueProblem::NoSuchQueue;
    details = found->second;
    return QueueProblem::None;
  }
  std::map<std::string, QueueDetails> queues;
  std::string defaultQueue;
  bool reachable = true;
  int detailsAsked = 0;
};

// What a job's output went through: its pages, and whether it was delivered.
struct OutputLog {
  int opened = 0;
  int pages = 0;
  int delivered = 0;
  std::vector<WriteRequest> requests;
};

// An output that takes its pages on a surface that keeps nothing, fails as
// told and delivers what it is told to.
class FakeOutput : public PrintOutput {
 public:
  FakeOutput(OutputLog& log, WriteResult failure) : log_(log), failure_(std::move(failure)) {}
  WriteResult Failure() const override {
    if (failAfterPages > 0 && log_.pages >= failAfterPages) return {FileProblem::NoSpace, {}};
    return failure_;
  }
  Surface& NextPage() override {
    ++log_.pages;
    return surface_;
  }
  PrintDelivery Deliver() override {
    ++log_.delivered;
    PrintDelivery delivery = delivery_;
    delivery.written = Failure();
    return delivery;
  }
  int failAfterPages = 0;
  PrintDelivery delivery_;

 private:
  OutputLog& log_;
  WriteResult failure_;
  NullSurface surface_{true};
};

// A queue's details with these papers listed and this default.
inline QueueDetails QueueOf(std::string defaultMedia, std::vector<QueueMedia> media = {}) {
  QueueDetails d;
  d.defaultMedia = std::move(defaultMedia);
  d.media = std::move(media);
  return d;
}

}  // namespace tarvo::printing_testing
