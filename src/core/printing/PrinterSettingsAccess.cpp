#include "core/printing/PrinterSettingsAccess.h"

#include "core/printing/PrinterPapers.h"
#include "core/printing/PrintingTexts.h"

namespace tarvo {

std::optional<PrinterSettingsRecord> LockPrinterSettings(PrinterDevice& printer, Prompts& prompts) {
  auto settings = printer.ReadSettings();
  if (!settings) prompts.Show(printtexts::kNoDefaultPrinter, PromptButtons::Ok, PromptIcon::Warning);
  return settings;
}

bool UnlockPrinterSettings(PrinterDevice& printer, const PrinterSettingsRecord& settings) {
  return printer.WriteSettings(settings);
}

void SetStartupPaper(PrinterDevice& printer, Prompts& prompts) {
  auto settings = LockPrinterSettings(printer, prompts);
  if (!settings) return;
  settings->paperSize = PaperNamed("A3")->code;
  settings->orientation = kLandscape;
  UnlockPrinterSettings(printer, *settings);
}

}  // namespace tarvo
