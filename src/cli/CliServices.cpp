#include "cli/CliServices.h"

#include <iostream>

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
  std::cerr << (subject_.empty() ? "" : subject_ + ": ") << oneLine << '\n';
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

CliServices::CliServices()
    : codec_(std::make_unique<IconvTextCodec>()),
      compoundFiles_(std::make_unique<GsfCompoundFile>()),
      fileAccess_(std::make_unique<PosixFileAccess>()),
      settings_(std::make_unique<QSettingsStore>()),
      files_(std::make_unique<LocalFileFolder>()),
      pageSets_(std::make_unique<FavouritePageStore>(FavouritePageFolder(), *files_, *codec_)),
      extensions_(*settings_, *codec_),
      pagesExtension_(*pageSets_, *settings_, *codec_, prompts_) {}

CliServices::~CliServices() = default;

std::unique_ptr<CJwDoc> CliServices::Open(const std::string& path) {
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
  if (doc->LastReadProblem() == ReadProblem::NotADrawing) {
    std::cerr << path << ": not a JWC drawing, JWC symbol or TVO container\n";
  }
  return nullptr;
}

}  // namespace tarvo::cli
