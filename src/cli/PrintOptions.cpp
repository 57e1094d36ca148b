#include "cli/PrintOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "core/printing/ContinuousPrinting.h"
#include "core/printing/NumberFields.h"
#include "core/printing/PrintBarLayout.h"
#include "core/printing/PrintRange.h"
#include "core/printing/PrinterPapers.h"

namespace tarvo::cli {
namespace {

constexpr const char* kLargePapers[] = {"A4", "A3", "A2", "A1", "A0"};

std::optional<int> WholeNumber(const std::string& text, int lowest, int highest) {
  const FieldCheck check = CheckWholeNumber(text, lowest, highest);
  return check.value ? std::optional<int>(static_cast<int>(*check.value)) : std::nullopt;
}

// "AxD" with both counts 1 to 16.
bool ParseSheets(const std::string& text, PrintOptions& o) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  o.settings.sheetsAcross = WholeNumber(text.substr(0, x), printbar::kFewestSheets, printbar::kMostSheets);
  o.settings.sheetsDown = WholeNumber(text.substr(x + 1), printbar::kFewestSheets, printbar::kMostSheets);
  return o.settings.sheetsAcross && o.settings.sheetsDown;
}

std::optional<PageSourceChoice> ParsePages(const std::string& text) {
  PageSourceChoice choice;
  if (text == "wizard-groups" || text == "wizard-layers") {
    choice.wizard = PageWizardChoice{text == "wizard-groups" ? PageWizardMode::Groups : PageWizardMode::Layers, true};
  } else if (text.size() > 4 && (text.ends_with(".BPD") || text.ends_with(".bpd"))) {
    choice.setFile = text;
  } else {
    return std::nullopt;
  }
  return choice;
}

}  // namespace

PrintOptionsParse ParsePrintOptions(const Arguments& args) {
  PrintOptionsParse parse;
  PrintOptions& o = parse.options;
  // Each option with a value: how to read it, and what a bad value means.
  using Reader = std::function<bool(const std::string&)>;
  const std::map<std::string, std::pair<Reader, std::string>> valued = {
      {"-o", {[&](const std::string& v) { return !(o.output = v).empty(); }, "-o names the PDF file to write"}},
      {"--printer", {[&](const std::string& v) { return !(o.printer = v).empty(); }, "--printer names a print queue"}},
      {"--zoom",
       {[&](const std::string& v) {
          const FieldCheck check = CheckNumber(v);
          if (!check.value || *check.value < printbar::kLowestPercent || *check.value > printbar::kHighestPercent) {
            return false;
          }
          o.settings.outZoom = *check.value * 0.01;
          return true;
        },
        "--zoom takes a magnification in percent from 1 to 2000"}},
      {"--sheets",
       {[&](const std::string& v) { return ParseSheets(v, o); },
        "--sheets takes ACROSSxDOWN, each from 1 to 16 (for example 2x3)"}},
      {"--range",
       {[&](const std::string& v) {
          const std::map<std::string, int> modes = {
              {"user", kUserRange}, {"frame", kFrameRange}, {"auto", kAutomaticRange}};
          const auto mode = modes.find(v);
          if (mode != modes.end()) o.settings.printRect = mode->second;
          return mode != modes.end();
        },
        "--range is user, frame or auto"}},
      {"--precision",
       {[&](const std::string& v) {
          if (v == "0.1mm" || v == "1440dpi") o.settings.twipsPrecision = v == "1440dpi" ? 1 : 0;
          return o.settings.twipsPrecision.has_value();
        },
        "--precision is 0.1mm or 1440dpi"}},
      {"--paper",
       {[&](const std::string& v) {
          for (const char* name : kLargePapers) {
            if (PaperNamed(v) == PaperNamed(name)) o.paper = name;
          }
          return o.paper.has_value();
        },
        "--paper is A4, A3, A2, A1 or A0"}},
      {"--orientation",
       {[&](const std::string& v) {
          if (v == "portrait" || v == "landscape") o.landscape = v == "landscape";
          return o.landscape.has_value();
        },
        "--orientation is portrait or landscape"}},
      {"--pages",
       {[&](const std::string& v) { return (o.pages = ParsePages(v)).has_value(); },
        "--pages is wizard-groups, wizard-layers or a page set file ending in .BPD"}},
      {"--copies",
       {[&](const std::string& v) {
          const auto copies = WholeNumber(v, kFewestCopies, kMostCopies);
          if (copies) o.copies = *copies;
          return copies.has_value();
        },
        "--copies takes a whole number from 1 to 100000"}},
      {"--property-set",
       {[&](const std::string& v) {
          o.propertySet = v;
          return true;
        },
        ""}},
  };
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size() && parse.error.empty(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || !a.starts_with("-") || a == "-") {
      o.files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--active-settings") {
      o.activeSettings = true;
    } else if (const auto option = valued.find(a); option != valued.end()) {
      if (i + 1 == args.size()) {
        parse.error = a + " needs a value";
      } else if (!option->second.first(args[++i])) {
        parse.error = option->second.second + ", not " + args[i];
      }
    } else {
      parse.error = "unknown option " + a;
    }
  }
  if (!parse.error.empty()) return parse;
  if (o.files.empty()) {
    parse.error = "needs at least one FILE";
  } else if (o.output.empty() == o.printer.empty()) {
    parse.error = "needs either -o OUT.pdf or --printer QUEUE";
  } else if (!o.output.empty() && !(o.output.ends_with(".pdf") || o.output.ends_with(".PDF"))) {
    parse.error = o.output + ": the output must be a .pdf file";
  }
  return parse;
}

}  // namespace tarvo::cli
