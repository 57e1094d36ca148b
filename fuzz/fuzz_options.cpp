// Feeds arbitrary arguments (the input split at its NUL bytes) to the option
// parser of one tarvo-cli command, chosen when the target is built
// (TARVO_FUZZED_COMMAND): info, convert (save-tvo and export-jwc), render,
// thumbnail, pages, print or remote. The table-driven parser either refuses,
// saying why, or gives every option given a value of its kind within its
// range, taken from the arguments; the command's parser then refuses or gives
// options that are all within their ranges and made of the arguments given.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/PrintOptions.h"
#include "core/printing/ContinuousPrinting.h"
#include "core/printing/PrintBarLayout.h"
#include "core/printing/PrinterPapers.h"

#ifndef TARVO_FUZZED_COMMAND
#error "TARVO_FUZZED_COMMAND names the command whose options are fuzzed"
#endif

namespace {

using tarvo::cli::Arguments;

// Calls abort whatever the build type, where assert would vanish under NDEBUG; the fuzzer records
// the abort as a crash and keeps the input.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Compares whole arguments, so a value passes only if it stood as an argument by itself: with the
// arguments "--size" and "128", the text "128" is found but "12" is not.
bool IsArgument(const Arguments& args, const std::string& text) {
  for (const std::string& a : args) {
    if (a == text) return true;
  }
  return false;
}

// A template because each command's parser returns a result type of its own. Exactly one of
// options and error may be set: both together, or neither, aborts.
template <typename Parse>
void RequireAnswer(const Parse& parse) {
  Require(parse.options.has_value() == parse.error.empty());
}

// What the table-driven parser read of the arguments by the command's table.
void RequireReadByTable(const tarvo::cli::CommandSyntax& syntax, const Arguments& args) {
  using tarvo::cli::ValueKind;
  const tarvo::cli::ParsedArguments parsed = tarvo::cli::ParseArguments(syntax, args);
  // An error text is what marks a refusal, and the rest of the result then carries no promise to
  // check.
  if (!parsed.error.empty()) return;
  for (const std::string& operand : parsed.operands) Require(IsArgument(args, operand));
  for (const auto& given : parsed.Given()) {
    const tarvo::cli::OptionValue& value = given.second;
    // Options are looked up by their first name in the table, so one given by another of its names
    // must still be reported under the first.
    const auto option = std::find_if(syntax.options.begin(), syntax.options.end(),
                                     [&](const tarvo::cli::OptionSpec& o) { return o.names.front() == given.first; });
    // Has to come before the checks below, which dereference the iterator.
    Require(option != syntax.options.end());
    // An option of kind None has no value, so there is no text to find among the arguments.
    if (option->kind != ValueKind::None) Require(IsArgument(args, value.text));
    for (const double number : value.numbers) {
      Require(std::isfinite(number));
      // The numbers of a Window are not held to lowest and highest; for them only finiteness is
      // required here.
      if (option->kind != ValueKind::Window) Require(number >= option->lowest && number <= option->highest);
    }
    // The word is kept as an index into the option's list, so with three words 0 to 2 pass and 3
    // aborts.
    if (value.word) Require(*value.word < option->words.size());
    if (option->kind == ValueKind::Word) Require(value.word.has_value());
    if (option->kind == ValueKind::NonEmptyText) Require(!value.text.empty());
  }
  if (!syntax.subcommands.empty()) {
    // With subcommands the operand count must match exactly the one of the subcommand named;
    // without them it need only lie between fewest and most, both included.
    Require(std::any_of(syntax.subcommands.begin(), syntax.subcommands.end(), [&](const auto& subcommand) {
      return subcommand.name == parsed.subcommand && subcommand.operands.size() == parsed.operands.size();
    }));
  } else {
    Require(parsed.operands.size() >= syntax.operands.fewest && parsed.operands.size() <= syntax.operands.most);
  }
}

void Info(const Arguments& args) {
  RequireReadByTable(tarvo::cli::InfoSyntax(), args);
  const auto parse = tarvo::cli::ParseInfoOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  Require(!parse.options->files.empty());
  for (const std::string& file : parse.options->files) Require(IsArgument(args, file));
  // Checked in one direction only: JSON output must have been asked for, but a "--json" among the
  // arguments need not have set it.
  if (parse.options->json) Require(IsArgument(args, "--json"));
}

void Convert(const Arguments& args) {
  // Both commands share one options parser, told apart by the syntax passed in, so each input is
  // tried against both tables.
  for (const tarvo::cli::CommandSyntax* syntax : {&tarvo::cli::SaveTvoSyntax(), &tarvo::cli::ExportJwcSyntax()}) {
    RequireReadByTable(*syntax, args);
    const auto parse = tarvo::cli::ParseConvertOptions(*syntax, args);
    RequireAnswer(parse);
    if (parse.options) Require(IsArgument(args, parse.options->input) && IsArgument(args, parse.options->output));
  }
}

void Render(const Arguments& args) {
  RequireReadByTable(tarvo::cli::RenderSyntax(), args);
  const auto parse = tarvo::cli::ParseRenderOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  const tarvo::cli::RenderOptions& o = *parse.options;
  Require(IsArgument(args, o.input) && IsArgument(args, o.output));
  Require(o.width >= 1 && o.width <= tarvo::cli::kLargestRenderSide);
  Require(o.height >= 1 && o.height <= tarvo::cli::kLargestRenderSide);
  Require(o.pngLevel >= tarvo::cli::kLowestPngLevel && o.pngLevel <= tarvo::cli::kHighestPngLevel);
  if (o.window) {
    const tarvo::DrawingWindow& w = *o.window;
    Require(std::isfinite(w.xmin) && std::isfinite(w.xmax) && std::isfinite(w.ymin) && std::isfinite(w.ymax));
    // Strict, so a window without width or height aborts: xmin 5 and xmax 5 does not pass. The
    // finiteness check above is needed as well, since an infinite xmax would pass here.
    Require(w.xmax > w.xmin && w.ymax > w.ymin);
  }
}

void Thumbnail(const Arguments& args) {
  RequireReadByTable(tarvo::cli::ThumbnailSyntax(), args);
  const auto parse = tarvo::cli::ParseThumbnailOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  Require(parse.options->size >= 1 && parse.options->size <= tarvo::cli::kLargestThumbnailSize);
  Require(IsArgument(args, parse.options->input) && IsArgument(args, parse.options->output));
}

void Pages(const Arguments& args) {
  RequireReadByTable(tarvo::cli::PagesSyntax(), args);
  const auto parse = tarvo::cli::ParsePagesOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  Require(IsArgument(args, parse.options->file));
  // A set file and the wizard exclude each other, but having neither is accepted here, unlike in
  // Print.
  Require(parse.options->choice.setFile.empty() || !parse.options->choice.wizard);
  if (!parse.options->choice.setFile.empty()) Require(IsArgument(args, parse.options->choice.setFile));
}

void Print(const Arguments& args) {
  RequireReadByTable(tarvo::cli::PrintSyntax(), args);
  const auto parse = tarvo::cli::ParsePrintOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  const tarvo::cli::PrintOptions& o = *parse.options;
  // Comparing the two empty() results demands exactly one destination: an output file or a
  // printer, not both and not neither.
  Require(!o.files.empty() && o.output.empty() != o.printer.empty());
  Require(o.copies >= tarvo::kFewestCopies && o.copies <= tarvo::kMostCopies);
  for (const std::optional<int>& sheets : {o.settings.sheetsAcross, o.settings.sheetsDown}) {
    if (sheets) Require(*sheets >= tarvo::printbar::kFewestSheets && *sheets <= tarvo::printbar::kMostSheets);
  }
  if (o.settings.outZoom) Require(std::isfinite(*o.settings.outZoom) && *o.settings.outZoom > 0);
  // Holds when exactly one of set file and wizard is chosen. With both the comparison is false !=
  // false, with neither true != true, and either aborts.
  if (o.pages) Require(o.pages->setFile.empty() != !o.pages->wizard);
  // The printer is given the paper of that name.
  if (o.paper) Require(tarvo::PaperNamed(*o.paper) != nullptr);
}

void Remote(const Arguments& args) {
  RequireReadByTable(tarvo::cli::RemoteSyntax(), args);
  const auto parse = tarvo::cli::ParseRemoteOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  const std::string& command = parse.options->command;
  const std::size_t operands = parse.options->operands.size();
  // Each command is tied to its own operand count, so "view" with two operands aborts, as does any
  // command name not listed.
  Require((command == "view" && operands == 1) || (command == "draw-property" && operands == 2) ||
          ((command == "close-all" || command == "print-active" || command == "quit") && operands == 0));
}

// The parser of the command this target was built for.
void (*const kParse)(const Arguments&) = [] {
  // Runs once, when kParse is initialised, so an unknown command name aborts before any input is
  // tried.
  const std::string_view command = TARVO_FUZZED_COMMAND;
  if (command == "info") return Info;
  if (command == "convert") return Convert;
  if (command == "render") return Render;
  if (command == "thumbnail") return Thumbnail;
  if (command == "pages") return Pages;
  if (command == "print") return Print;
  if (command != "remote") std::abort();
  return Remote;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Arguments args;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  // Empty arguments are kept except at the end: "a", NUL, NUL, "b" gives "a", "" and "b", while
  // "a", NUL gives just "a". Empty input gives no arguments, which the parser must handle too.
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    // The npos case needs its own branch: npos + 1 wraps to 0, so substr would return the same
    // rest again and the loop would never end.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  kParse(args);
  return 0;
}
