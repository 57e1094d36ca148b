#include "core/printing/PrintCommandBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/model/CommandIds.h"
#include "core/printing/DocumentPrintSettings.h"
#include "core/printing/DocumentPrintWindow.h"
#include "core/printing/NumberFields.h"
#include "core/printing/PrintBarLayout.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrintingTexts.h"

namespace tarvo {
namespace {

constexpr double kPercentTolerance = 0.01;

// A number as the bar's edit shows it: up to 15 significant digits, no
// trailing zeros ("70", "150", "62.5").
std::string PercentText(double percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", percent);
  return text;
}

double ClampedPercent(double percent) {
  if (percent <= printbar::kLowestPercent) return printbar::kLowestPercent;
  if (percent >= printbar::kHighestPercent) return printbar::kHighestPercent;
  return percent;
}

// A list index the bar knows; any other comes back as the first entry.
int ListIndex(int index, std::size_t entries) {
  return index >= 0 && static_cast<std::size_t>(index) < entries ? index : 0;
}

}  // namespace

PrintCommandBar::PrintCommandBar(CJwDoc& doc, PrintableSizeCache& printable, PrintBarHost& host)
    : doc_(doc), printable_(printable), host_(host), status_(printtexts::kStatusConfirm) {}

std::string PrintCommandBar::Caption() const {
  if (status_.empty()) return printtexts::kBarTitle;
  return std::string(printtexts::kBarTitle) + printtexts::kCaptionSeparator + status_;
}

void PrintCommandBar::SetStatus(const char* status) {
  status_ = status;
  host_.SetCaption(Caption());
}

PrintBarFields PrintCommandBar::FieldsOfCopies() const {
  return {PercentText(percent_), std::to_string(across_), std::to_string(down_), rangeMode_, precision_};
}

void PrintCommandBar::CopyFromDocument() {
  const DocumentPrintSettings s = ReadPrintSettings(doc_);
  percent_ = s.outZoom * 100;
  across_ = s.sheetsAcross;
  down_ = s.sheetsDown;
  rangeMode_ = ListIndex(s.printRect, printbar::kRangeEntries.size());
  precision_ = ListIndex(s.twipsPrecision, printbar::kPrecisionEntries.size());
}

void PrintCommandBar::Initialise() {
  CopyFromDocument();
  host_.ShowFields(FieldsOfCopies());
  candidate_ = ComputePrintWindow(doc_, printable_.GetPrintableSize());
  doc_.RefreshViews(kChangePrintSettings);
  picking_ = false;
  ShowOutline(true, std::nullopt);
}

bool PrintCommandBar::TakeOver() {
  const PrintBarFields fields = host_.ReadFields();
  const FieldCheck percent = CheckNumber(fields.percent);
  const FieldCheck across = CheckWholeNumber(fields.across, printbar::kFewestSheets, printbar::kMostSheets);
  const FieldCheck down = CheckWholeNumber(fields.down, printbar::kFewestSheets, printbar::kMostSheets);
  // The fields are read in the order 1028, 1030, 1006, 1022, 1027: the first
  // that does not pass is the one the user hears about.
  for (const FieldCheck* check : {&percent, &across, &down}) {
    if (!check->value) {
      host_.ShowMessage(check->message);
      return false;
    }
  }
  percent_ = ClampedPercent(*percent.value);
  rangeMode_ = ListIndex(fields.rangeMode, printbar::kRangeEntries.size());
  precision_ = ListIndex(fields.precision, printbar::kPrecisionEntries.size());
  across_ = static_cast<int>(*across.value);
  down_ = static_cast<int>(*down.value);
  DocumentPrintSettings s = ReadPrintSettings(doc_);
  s.outZoom = percent_ * 0.01;
  s.sheetsAcross = across_;
  s.sheetsDown = down_;
  s.printRect = rangeMode_;
  s.twipsPrecision = precision_;
  WritePrintSettings(doc_, s);
  return true;
}

void PrintCommandBar::RecomputeAndOutline() {
  candidate_ = ComputePrintWindow(doc_, printable_.GetPrintableSize());
  if (rangeMode_ != kUserRange) picking_ = false;
  ShowOutline(true, std::nullopt);
}

void PrintCommandBar::TakeOverAndRedraw() {
  ShowOutline(false, std::nullopt);
  TakeOver();
  RecomputeAndOutline();
}

void PrintCommandBar::OnPrinterSetup() {
  host_.SendToOwner(commands::kPrinterSetup);
  TakeOverAndRedraw();
}

void PrintCommandBar::OnPreview() { host_.PostToOwner(commands::kFilePrintPreview); }

void PrintCommandBar::OnPrint() { host_.PostToOwner(commands::kFilePrintDirect); }

void PrintCommandBar::OnContinuousPrinting() { host_.PostToMainWindow(commands::kContinuousPrint); }

bool PrintCommandBar::OnKey(char key) {
  switch (key) {
    case '1':
      OnPrinterSetup();
      return true;
    case '3':
      OnPreview();
      return true;
    case '4':
      OnPrint();
      return true;
    case '5':
      OnContinuousPrinting();
      return true;
    default:
      return false;
  }
}

void PrintCommandBar::OnFieldEdited() {
  if (initialised_) TakeOverAndRedraw();
}

void PrintCommandBar::OnPrecisionChanged() {
  if (initialised_) TakeOver();
}

void PrintCommandBar::OnAnchorClick(int px, int py, int clientWidth, int clientHeight) {
  anchor_ = AnchorAt(px, py, clientWidth, clientHeight);
  picking_ = true;
  SetStatus(printtexts::kStatusPick);
  rangeMode_ = kUserRange;
  host_.ShowFields(FieldsOfCopies());
  TakeOver();
  host_.RepaintAnchorPicker();
}

void PrintCommandBar::ShowOutline(bool show, std::optional<DevicePoint> mouse) {
  if (outline_) {
    outline_.reset();
    host_.SetOutline(std::nullopt);
  }
  if (!show) return;
  const std::optional<ScreenMapping> view = host_.ViewMapping();
  if (!view || !view->drawable) return;
  if (picking_ && mouse) {
    const DocumentPrintSettings s = ReadPrintSettings(doc_);
    candidate_ =
        PickedWindow(*view, *mouse,
                     {printable_.GetPrintableSize(), doc_.Drawing().UnitsPerMm(), s.outZoom, across_, down_, anchor_});
  }
  outline_ = OutlineWindow{candidate_, across_, down_};
  host_.SetOutline(outline_);
}

void PrintCommandBar::OnViewMouseMove(DevicePoint point) {
  if (!outline_ || picking_) ShowOutline(true, point);
}

void PrintCommandBar::OnViewLeftButtonUp() {
  if (!picking_) return;
  host_.RepaintAnchorPicker();
  picking_ = false;
  anchor_ = {};
  DocumentPrintSettings s = ReadPrintSettings(doc_);
  s.printWindow = candidate_;
  WritePrintSettings(doc_, s);
  SetStatus(printtexts::kStatusConfirm);
}

void PrintCommandBar::OnStopDrawing() { ShowOutline(false, std::nullopt); }

void PrintCommandBar::OnViewTimer() {
  const DocumentPrintSettings s = ReadPrintSettings(doc_);
  bool changed = false;
  if (std::abs(percent_ - s.outZoom * 100) > kPercentTolerance) {
    percent_ = s.outZoom * 100;
    changed = true;
  }
  if (rangeMode_ != s.printRect) {
    rangeMode_ = ListIndex(s.printRect, printbar::kRangeEntries.size());
    changed = true;
  }
  if (!changed) return;
  host_.ShowFields(FieldsOfCopies());
  ShowOutline(false, std::nullopt);
  TakeOver();
  RecomputeAndOutline();
}

void PrintCommandBar::OnCancelMode() {
  ShowOutline(false, std::nullopt);
  host_.PostToOwner(commands::kReleaseCommandBar);
}

}  // namespace tarvo
