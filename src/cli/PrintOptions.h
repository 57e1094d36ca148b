#pragma once
// The options of tarvo-cli print, checked before any drawing is read.
#include <optional>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/Commands.h"
#include "core/pages/PageSource.h"
#include "core/printing/PrintSettingsChange.h"

namespace tarvo::cli {

struct PrintOptions {
  std::vector<std::string> files;
  std::string output;                // -o: a PDF file
  std::string printer;               // --printer: a print queue
  PrintSettingsChange settings;      // in place of each drawing's own
  std::optional<std::string> paper;  // a name of the printer papers list, in any case
  std::optional<bool> landscape;
  std::optional<PageSourceChoice> pages;
  int copies = 1;
  std::optional<std::string> propertySet;  // UTF-8 title
  bool activeSettings = false;             // every drawing with the first one's settings
};

OptionsParse<PrintOptions> ParsePrintOptions(const Arguments& args);

}  // namespace tarvo::cli
