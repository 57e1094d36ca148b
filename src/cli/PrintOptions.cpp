#include "cli/PrintOptions.h"

#include "cli/CommandSyntaxes.h"
#include "core/printing/PrintRange.h"

namespace tarvo::cli {

OptionsParse<PrintOptions> ParsePrintOptions(const Arguments& args) {
  const ParsedArguments parsed = ParseArguments(PrintSyntax(), args);
  if (!parsed.error.empty()) return {std::nullopt, parsed.error};
  // The words of each option, in the order of its table.
  constexpr int kRanges[] = {kUserRange, kFrameRange, kAutomaticRange};
  constexpr PageWizardMode kWizards[] = {PageWizardMode::Groups, PageWizardMode::Layers};

  PrintOptions o;
  o.files = parsed.operands;
  o.output = parsed.Text("-o").value_or("");
  o.printer = parsed.Text("--printer").value_or("");
  if (!o.output.empty() && !(o.output.ends_with(".pdf") || o.output.ends_with(".PDF"))) {
    return {std::nullopt, o.output + ": the output must be a .pdf file"};
  }
  if (const auto percent = parsed.Number("--zoom")) o.settings.outZoom = *percent * 0.01;
  if (const auto sheets = parsed.NumberPair("--sheets")) {
    o.settings.sheetsAcross = sheets->first;
    o.settings.sheetsDown = sheets->second;
  }
  if (const auto range = parsed.Word("--range")) o.settings.printRect = kRanges[*range];
  if (const auto precision = parsed.Word("--precision")) o.settings.twipsPrecision = *precision == 1 ? 1 : 0;
  o.paper = parsed.Text("--paper");
  if (const auto orientation = parsed.Word("--orientation")) o.landscape = *orientation == 1;
  if (parsed.Has("--pages")) {
    PageSourceChoice choice;
    if (const auto wizard = parsed.Word("--pages")) {
      choice.wizard = PageWizardChoice{kWizards[*wizard], true};
    } else {
      choice.setFile = *parsed.Text("--pages");
    }
    o.pages = choice;
  }
  o.copies = parsed.WholeNumber("--copies").value_or(o.copies);
  o.propertySet = parsed.Text("--property-set");
  o.activeSettings = parsed.Has("--active-settings");
  return {std::move(o), {}};
}

}  // namespace tarvo::cli
