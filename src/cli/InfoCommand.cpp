// tarvo-cli info [--json] FILE...
#include <iostream>

#include "cli/CliServices.h"
#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/DocumentReport.h"
#include "cli/UsageText.h"

namespace tarvo::cli {

int RunInfo(const Arguments& args) {
  const auto parse = ParseInfoOptions(args);
  if (!parse.options) return RefuseArguments(InfoSyntax(), parse.error);
  const bool json = parse.options->json;
  CliServices services;
  int status = 0;
  for (const std::string& path : parse.options->files) {
    auto doc = services.Open(path);
    if (!doc) {
      status = 1;
      continue;
    }
    const DocumentReport report = ReportOf(path, *doc, services.Codec());
    if (json) {
      WriteJson(report, std::cout);
    } else {
      WriteText(report, std::cout);
    }
  }
  return status;
}

}  // namespace tarvo::cli
