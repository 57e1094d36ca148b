// tarvo-cli save-tvo IN OUT.tvo and tarvo-cli export-jwc IN OUT.jwc.
#include <iostream>

#include "cli/CliServices.h"
#include "cli/Commands.h"
#include "cli/InputGuard.h"
#include "core/document/SafeFileWrite.h"

namespace tarvo::cli {
namespace {

bool CheckInOut(const char* command, const Arguments& args) {
  if (args.size() != 2) {
    std::cerr << "tarvo-cli " << command << ": expects IN and OUT\n" << kUsage;
    return false;
  }
  if (IsSameFile(args[0], args[1])) {
    std::cerr << "tarvo-cli " << command << ": " << args[1] << " is the input file; it is not overwritten\n";
    return false;
  }
  return true;
}

}  // namespace

int RunSaveTvo(const Arguments& args) {
  if (!CheckInOut("save-tvo", args)) return 2;
  CliServices services;
  auto doc = services.Open(args[0]);
  if (!doc) return 1;
  if (!doc->OnSaveDocument(args[1])) {
    std::cerr << args[1] << ": the container could not be written\n";
    return 1;
  }
  return 0;
}

int RunExportJwc(const Arguments& args) {
  if (!CheckInOut("export-jwc", args)) return 2;
  CliServices services;
  auto doc = services.Open(args[0]);
  if (!doc) return 1;
  if (!WriteFileSafely(args[1], doc->PlainJwcBytes())) {
    std::cerr << args[1] << ": the drawing could not be written\n";
    return 1;
  }
  return 0;
}

}  // namespace tarvo::cli
