#include "platform/ThumbnailMaker.h"

#include <new>

#include "core/browser/BrowserTexts.h"
#include "platform/ThumbnailDrawing.h"

namespace tarvo {

PromptAnswer ThumbnailMaker::FirstMessage::Show(const std::string& text, PromptButtons buttons, PromptIcon,
                                                const std::string&) {
  if (said.empty()) said = text;
  return HeadlessAnswer(buttons);
}

ThumbnailMaker::ThumbnailMaker(const std::string& settingsFile, const std::string& root)
    : settingsFile_(settingsFile), cache_(cacheFiles_, root) {}

ThumbnailMaker::~ThumbnailMaker() = default;

ThumbnailOutcome ThumbnailMaker::Make(const std::string& path, ThumbnailClass thumbnailClass) {
  try {
    return cache_.Get(path, thumbnailClass, [this](const std::string& file, int pixels) { return Draw(file, pixels); });
  } catch (const std::bad_alloc&) {
    return {ThumbnailOutcome::Kind::Failed, {}, browsertexts::kThumbnailNotDrawn};
  }
}

DrawnThumbnail ThumbnailMaker::Draw(const std::string& path, int pixels) {
  messages_.said.clear();
  ReadOutcome outcome;
  std::unique_ptr<CJwDoc> doc;
  try {
    if (!documents_) documents_ = std::make_unique<HeadlessDocuments>(messages_, files_, settingsFile_);
    doc = documents_->Open(path, outcome);
  } catch (const std::bad_alloc&) {
    return {{}, browsertexts::kThumbnailNotDrawn, false};
  }
  if (!doc) {
    std::string reason = outcome.problem == ReadProblem::NotADrawing ? browsertexts::kThumbnailNotADrawing
                         : !outcome.reason.empty()                   ? outcome.reason
                                                                     : messages_.said;
    return {{}, reason, outcome.problem != ReadProblem::OutOfMemory};
  }
  try {
    ThumbnailDrawing drawing = DrawThumbnail(*doc, pixels, documents_->Codec(), &messages_);
    switch (drawing.problem) {
      case ThumbnailDrawing::Problem::None:
        return {std::move(drawing.png), {}, true};
      case ThumbnailDrawing::Problem::NoPaper:
        return {{}, browsertexts::kThumbnailNoPaper, true};
      case ThumbnailDrawing::Problem::NotEncoded:
        break;
    }
  } catch (const std::bad_alloc&) {
  }
  return {{}, browsertexts::kThumbnailNotDrawn, false};
}

}  // namespace tarvo
