#pragma once
// A printer with a fixed printable area and a print command bar's
// surroundings, recorded, for the printing tests.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/PrinterDevice.h"
#include "core/printing/PrintCommandBar.h"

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

}  // namespace tarvo::printing_testing
