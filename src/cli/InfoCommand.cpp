// tarvo-cli info [--json] FILE...
#include <iostream>

#include "cli/CliServices.h"
#include "cli/Commands.h"
#include "cli/DocumentReport.h"

namespace tarvo::cli {

int RunInfo(const Arguments& args) {
  bool json = false;
  bool optionsEnded = false;  // after "--" every argument is a file name
  std::vector<std::string> files;
  for (const std::string& a : args) {
    if (optionsEnded) {
      files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--json") {
      json = true;
    } else if (a.starts_with("-") && a != "-") {
      std::cerr << "tarvo-cli info: unknown option " << a << "\n" << kUsage;
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) {
    std::cerr << "tarvo-cli info: no file given\n" << kUsage;
    return 2;
  }
  CliServices services;
  int status = 0;
  for (const std::string& path : files) {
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
