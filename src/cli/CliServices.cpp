#include "cli/CliServices.h"

#include <iostream>

#include "cli/PrintableText.h"
#include "platform/GsfCompoundFile.h"
#include "platform/IconvTextCodec.h"
#include "platform/LocalFileFolder.h"
#include "platform/PosixFileAccess.h"
#include "platform/QSettingsStore.h"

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
  switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
      return PromptAnswer::No;
    case PromptButtons::SaveDiscardCancel:
      return PromptAnswer::Cancel;
    default:
      return PromptAnswer::Ok;
  }
}

namespace {

std::unique_ptr<QSettingsStore> UserSettings(std::string& fileName) {
  auto settings = std::make_unique<QSettingsStore>();
  fileName = settings->FileName().toStdString();
  return settings;
}

}  // namespace

CliServices::CliServices()
    : codec_(std::make_unique<IconvTextCodec>()),
      compoundFiles_(std::make_unique<GsfCompoundFile>()),
      fileAccess_(std::make_unique<PosixFileAccess>()),
      settings_(UserSettings(settingsFile_)),
      files_(std::make_unique<LocalFileFolder>()),
      recordedFiles_(*files_),
      pageSets_(std::make_unique<FavouritePageStore>(FavouritePageFolder(), recordedFiles_, *codec_)),
      extensions_(*settings_, *codec_),
      pagesExtension_(*pageSets_, *settings_, *codec_, prompts_) {}

CliServices::~CliServices() = default;

WriteRequest CliServices::OutputRequest() const {
  WriteRequest request;
  request.inputs = documentPaths_;
  request.inputs.insert(request.inputs.end(), recordedFiles_.Opened().begin(), recordedFiles_.Opened().end());
  request.inputs.push_back(settingsFile_);
  return request;
}

std::unique_ptr<CJwDoc> CliServices::Open(const std::string& path) {
  documentPaths_.push_back(path);
  prompts_.SetSubject(path);
  auto doc = std::make_unique<CJwDoc>(DocumentEnvironment{&frame_,
                                                          &frame_,
                                                          &frame_,
                                                          &frame_,
                                                          &prompts_,
                                                          compoundFiles_.get(),
                                                          codec_.get(),
                                                          fileAccess_.get(),
                                                          {&extensions_, &pagesExtension_}},
                                      /*browseDocument=*/false, /*shiftKeyDown=*/false);
  if (doc->OnOpenDocument(path)) return doc;
  // The document has said what went wrong in every other case.
  if (doc->LastRead().problem == ReadProblem::NotADrawing) {
    std::cerr << PrintableText(path) << ": not a JWC drawing, JWC symbol or TVO container\n";
  }
  return nullptr;
}

}  // namespace tarvo::cli
