#include "core/printing/PrinterSettingsAccess.h"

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

}  // namespace tarvo
