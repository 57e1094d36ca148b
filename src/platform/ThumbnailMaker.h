#pragma once
// Makes the thumbnail of one file at a time through the shared cache: the
// cached picture while it still shows the file, else the file read and drawn
// as `tarvo-cli thumbnail` draws it and stored. Each thread that makes
// thumbnails has a maker of its own: nothing in it is shared.
#include <string>

#include "core/browser/ThumbnailCache.h"
#include "platform/HeadlessDocuments.h"
#include "platform/LocalFileFolder.h"
#include "platform/LocalThumbnailFiles.h"

namespace tarvo {

class ThumbnailMaker {
 public:
  // settingsFile: the settings the drawings are read with (empty: the
  // user's own); root: the cache's folder (empty: none, nothing is stored).
  ThumbnailMaker(const std::string& settingsFile, const std::string& root);
  ~ThumbnailMaker();

  ThumbnailOutcome Make(const std::string& path, ThumbnailClass thumbnailClass);

 private:
  // The first thing a document said, which becomes the reason it failed.
  class FirstMessage final : public Prompts {
   public:
    PromptAnswer Show(const std::string& text, PromptButtons buttons, PromptIcon icon,
                      const std::string& title) override;
    std::string said;
  };

  DrawnThumbnail Draw(const std::string& path, int pixels);

  std::string settingsFile_;
  FirstMessage messages_;
  LocalFileFolder files_;
  // Made when a file must be drawn: a cached picture needs none of it.
  std::unique_ptr<HeadlessDocuments> documents_;
  LocalThumbnailFiles cacheFiles_;
  ThumbnailCache cache_;
};

}  // namespace tarvo
