#include "platform/HeadlessDocuments.h"

#include "platform/GsfCompoundFile.h"
#include "platform/IconvTextCodec.h"
#include "platform/LocalFileFolder.h"
#include "platform/PosixFileAccess.h"
#include "platform/QSettingsStore.h"

namespace tarvo {
namespace {

std::unique_ptr<QSettingsStore> SettingsIn(const std::string& settingsFile, std::string& fileName) {
  auto settings = settingsFile.empty() ? std::make_unique<QSettingsStore>()
                                       : std::make_unique<QSettingsStore>(QString::fromStdString(settingsFile));
  fileName = settings->FileName().toStdString();
  return settings;
}

}  // namespace

PromptAnswer HeadlessAnswer(PromptButtons buttons) {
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

HeadlessDocuments::HeadlessDocuments(Prompts& prompts, FileFolder& pageSetFiles, const std::string& settingsFile)
    : prompts_(prompts),
      codec_(std::make_unique<IconvTextCodec>()),
      compoundFiles_(std::make_unique<GsfCompoundFile>()),
      fileAccess_(std::make_unique<PosixFileAccess>()),
      settings_(SettingsIn(settingsFile, settingsFile_)),
      pageSets_(std::make_unique<FavouritePageStore>(FavouritePageFolder(), pageSetFiles, *codec_)),
      extensions_(*settings_, *codec_),
      pagesExtension_(*pageSets_, *settings_, *codec_, prompts_) {}

HeadlessDocuments::~HeadlessDocuments() = default;

std::unique_ptr<CJwDoc> HeadlessDocuments::Open(const std::string& path, ReadOutcome& outcome) {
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
  const bool read = doc->OnOpenDocument(path);
  outcome = doc->LastRead();
  if (read) return doc;
  return nullptr;
}

}  // namespace tarvo
