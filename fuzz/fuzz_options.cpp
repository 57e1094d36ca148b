// Feeds arbitrary arguments (the input split at its NUL bytes) to the option
// parser of one tarvo-cli command, chosen when the target is built
// (TARVO_FUZZED_COMMAND): info, convert (save-tvo and export-jwc), render,
// thumbnail, pages, print or remote. A parser either refuses, saying why, or
// gives options that are all within their ranges and made of the arguments
// given.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandOptions.h"
#include "cli/PrintOptions.h"
#include "core/printing/ContinuousPrinting.h"
#include "core/printing/PrintBarLayout.h"

#ifndef TARVO_FUZZED_COMMAND
#error "TARVO_FUZZED_COMMAND names the command whose options are fuzzed"
#endif

namespace {

using tarvo::cli::Arguments;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsArgument(const Arguments& args, const std::string& text) {
  for (const std::string& a : args) {
    if (a == text) return true;
  }
  return false;
}

template <typename Parse>
void RequireAnswer(const Parse& parse) {
  Require(parse.options.has_value() == parse.error.empty());
}

void Info(const Arguments& args) {
  const auto parse = tarvo::cli::ParseInfoOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  Require(!parse.options->files.empty());
  for (const std::string& file : parse.options->files) Require(IsArgument(args, file));
  if (parse.options->json) Require(IsArgument(args, "--json"));
}

void Convert(const Arguments& args) {
  const auto parse = tarvo::cli::ParseConvertOptions(args);
  RequireAnswer(parse);
  if (parse.options) Require(IsArgument(args, parse.options->input) && IsArgument(args, parse.options->output));
}

void Render(const Arguments& args) {
  const auto parse = tarvo::cli::ParseRenderOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  const tarvo::cli::RenderOptions& o = *parse.options;
  Require(IsArgument(args, o.input) && IsArgument(args, o.output));
  Require(o.width >= 1 && o.width <= tarvo::cli::kLargestRenderSide);
  Require(o.height >= 1 && o.height <= tarvo::cli::kLargestRenderSide);
  Require(o.pngLevel >= 0 && o.pngLevel <= 9);
  if (o.window) {
    const tarvo::DrawingWindow& w = *o.window;
    Require(std::isfinite(w.xmin) && std::isfinite(w.xmax) && std::isfinite(w.ymin) && std::isfinite(w.ymax));
    Require(w.xmax > w.xmin && w.ymax > w.ymin);
  }
}

void Thumbnail(const Arguments& args) {
  const auto parse = tarvo::cli::ParseThumbnailOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  Require(parse.options->size >= 1 && parse.options->size <= tarvo::cli::kLargestThumbnailSize);
  Require(IsArgument(args, parse.options->input) && IsArgument(args, parse.options->output));
}

void Pages(const Arguments& args) {
  const auto parse = tarvo::cli::ParsePagesOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  Require(IsArgument(args, parse.options->file));
  Require(parse.options->choice.setFile.empty() || !parse.options->choice.wizard);
  if (!parse.options->choice.setFile.empty()) Require(IsArgument(args, parse.options->choice.setFile));
}

void Print(const Arguments& args) {
  const tarvo::cli::PrintOptionsParse parse = tarvo::cli::ParsePrintOptions(args);
  if (!parse.error.empty()) return;
  const tarvo::cli::PrintOptions& o = parse.options;
  Require(!o.files.empty() && o.output.empty() != o.printer.empty());
  Require(o.copies >= tarvo::kFewestCopies && o.copies <= tarvo::kMostCopies);
  for (const std::optional<int>& sheets : {o.settings.sheetsAcross, o.settings.sheetsDown}) {
    if (sheets) Require(*sheets >= tarvo::printbar::kFewestSheets && *sheets <= tarvo::printbar::kMostSheets);
  }
  if (o.settings.outZoom) Require(std::isfinite(*o.settings.outZoom) && *o.settings.outZoom > 0);
  if (o.pages) Require(o.pages->setFile.empty() != !o.pages->wizard);
}

void Remote(const Arguments& args) {
  const auto parse = tarvo::cli::ParseRemoteOptions(args);
  RequireAnswer(parse);
  if (!parse.options) return;
  const std::string& command = parse.options->command;
  const std::size_t operands = parse.options->operands.size();
  Require((command == "view" && operands == 1) || (command == "draw-property" && operands == 2) ||
          ((command == "close-all" || command == "print-active" || command == "quit") && operands == 0));
}

// The parser of the command this target was built for.
void (*const kParse)(const Arguments&) = [] {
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
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  kParse(args);
  return 0;
}
