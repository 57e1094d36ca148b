#include "cli/CliServices.h"

#include <iostream>

#include "cli/PrintableText.h"
#include "platform/LocalFileFolder.h"

namespace tarvo::cli {

PromptAnswer StderrPrompts::Show(const std::string& text, PromptButtons buttons, PromptIcon, const std::string&) {
  std::string oneLine = text;
  while (!oneLine.empty() && oneLine.back() == '\n') oneLine.pop_back();
  for (char& c : oneLine) {
    if (c == '\n') c = ' ';
  }
  // Messages hold names from files (a title, a path), which reach the
  // terminal only as printable text.
  std::cerr << (subject_.empty() ? "" : PrintableText(subject_) + ": ") << PrintableText(oneLine) << '\n';
  return HeadlessAnswer(buttons);
}

CliServices::CliServices()
    : files_(std::make_unique<LocalFileFolder>()), recordedFiles_(*files_), documents_(prompts_, recordedFiles_) {}

CliServices::~CliServices() = default;

WriteRequest CliServices::OutputRequest() const {
  WriteRequest request;
  request.inputs = documentPaths_;
  request.inputs.insert(request.inputs.end(), recordedFiles_.Opened().begin(), recordedFiles_.Opened().end());
  request.inputs.push_back(documents_.SettingsFile());
  return request;
}

std::unique_ptr<CJwDoc> CliServices::Open(const std::string& path) {
  documentPaths_.push_back(path);
  prompts_.SetSubject(path);
  ReadOutcome outcome;
  auto doc = documents_.Open(path, outcome);
  if (doc) return doc;
  // The document has said what went wrong in every other case.
  if (outcome.problem == ReadProblem::NotADrawing) {
    std::cerr << PrintableText(path) << ": not a JWC drawing, JWC symbol or TVO container\n";
  }
  return nullptr;
}

}  // namespace tarvo::cli
