// tarvo-cli save-tvo IN OUT.tvo and tarvo-cli export-jwc IN OUT.jwc.
#include <iostream>
#include <optional>

#include "cli/CliServices.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"

namespace tarvo::cli {
namespace {

// IN and OUT, after an optional "--" that lets them begin with a dash.
std::optional<Arguments> InAndOut(const char* command, Arguments args) {
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (args.size() != 2) {
    std::cerr << "tarvo-cli " << command << ": expects IN and OUT\n" << kUsage;
    return std::nullopt;
  }
  return args;
}

}  // namespace

int RunSaveTvo(const Arguments& arguments) {
  const auto args = InAndOut("save-tvo", arguments);
  if (!args) return 2;
  CliServices services;
  auto doc = services.Open((*args)[0]);
  if (!doc) return 1;
  return ReportWrite((*args)[1], "the container", doc->OnSaveDocument((*args)[1], OutputRequest((*args)[0])));
}

int RunExportJwc(const Arguments& arguments) {
  const auto args = InAndOut("export-jwc", arguments);
  if (!args) return 2;
  CliServices services;
  auto doc = services.Open((*args)[0]);
  if (!doc) return 1;
  return ReportWrite((*args)[1], "the drawing",
                     services.Files().WriteFile((*args)[1], doc->PlainJwcBytes(), OutputRequest((*args)[0])));
}

}  // namespace tarvo::cli
