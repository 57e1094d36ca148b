#include "cli/OutputFile.h"

#include <iostream>

#include "cli/PrintableText.h"

namespace tarvo::cli {
namespace {

std::string Reason(const WriteResult& result) {
  switch (result.problem) {
    case FileProblem::None:
      return {};
    case FileProblem::Missing:
      return "its folder does not exist";
    case FileProblem::NoPermission:
      return "permission denied";
    case FileProblem::NotRegularFile:
      return "it is not a regular file (a folder, device, FIFO or socket), which is never replaced";
    case FileProblem::IsAnInput:
      return "it is an input file, which is not overwritten";
    case FileProblem::ReadOnly:
      return "the file is read-only; it is not replaced";
    case FileProblem::Exists:
      return "a file of that name exists, and this write makes only new files";
    case FileProblem::NameTooLong:
      return "the path, or a name in it, is too long";
    case FileProblem::TooLarge:
      return "the file would exceed the file size limit";
    case FileProblem::NoSpace:
      return "no space left on the device";
    case FileProblem::OutOfMemory:
      return "out of memory";
    case FileProblem::Other:
      break;
  }
  return result.detail.empty() ? "input/output error" : result.detail;
}

}  // namespace

int ReportWrite(const std::string& path, const char* what, const WriteResult& result) {
  if (result.Written()) return 0;
  std::cerr << PrintableText(path) << ": " << what << " was not written: " << PrintableText(Reason(result)) << '\n';
  return result.problem == FileProblem::IsAnInput ? 2 : 1;
}

}  // namespace tarvo::cli
