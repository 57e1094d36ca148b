#pragma once
// Drawing documents where there is no window: no frame, no project tree, no
// layer bars, never embedded; read with the desktop application's settings
// and favourite page sets, so that a drawing shows as it does there. The
// command-line tool opens its files through it, and so do the thumbnail
// view's threads, each through one of its own.
#include <memory>
#include <string>

#include "core/document/CJwDoc.h"
#include "core/drawprops/PropertySetExtensions.h"
#include "core/pages/FavouritePageStore.h"
#include "core/pages/PagesExtension.h"
#include "core/platform/CompoundFile.h"
#include "core/platform/FileAccess.h"
#include "core/platform/FileFolder.h"
#include "core/platform/FrameServices.h"
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"

namespace tarvo {

class HeadlessFrame final : public MainWindowCommands,
                            public ProjectTree,
                            public LayerBarDisplay,
                            public EmbeddingState {
 public:
  void SendCommand(int) override {}
  ProjectTreeItem AddDrawingToProjectTree(const std::string&, std::span<const std::uint8_t>,
                                          std::span<const std::uint8_t>) override {
    return 0;
  }
  void RemoveDrawingFromProjectTree(ProjectTreeItem) override {}
  void SetLayerGroupButtonState(int, LayerButtonState) override {}
  void SetLayerButtonState(int, LayerButtonState) override {}
  bool IsRunningEmbedded() const override { return false; }
};

// What a message box answers where nobody can: what a user pressing its
// default button would (No, or Cancel where nothing may be lost).
PromptAnswer HeadlessAnswer(PromptButtons buttons);

class HeadlessDocuments {
 public:
  // prompts hears the documents' messages; the page sets are read through
  // pageSetFiles; settingsFile is the settings' file, empty for the user's own.
  HeadlessDocuments(Prompts& prompts, FileFolder& pageSetFiles, const std::string& settingsFile = {});
  ~HeadlessDocuments();
  HeadlessDocuments(const HeadlessDocuments&) = delete;
  HeadlessDocuments& operator=(const HeadlessDocuments&) = delete;

  // A new document (not a browse document) read from path as the desktop
  // application opens files; nothing when it could not be read, and then
  // outcome says why (the prompts were told, except for a file that is no
  // drawing at all).
  std::unique_ptr<CJwDoc> Open(const std::string& path, ReadOutcome& outcome);

  const TextCodec& Codec() const { return *codec_; }
  SettingsStore& Settings() { return *settings_; }
  const std::string& SettingsFile() const { return settingsFile_; }
  FavouritePageStore& PageSets() { return *pageSets_; }
  FileAccess& Files() { return *fileAccess_; }

 private:
  Prompts& prompts_;
  HeadlessFrame frame_;
  std::unique_ptr<TextCodec> codec_;
  std::unique_ptr<CompoundFile> compoundFiles_;
  std::unique_ptr<FileAccess> fileAccess_;
  std::string settingsFile_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FavouritePageStore> pageSets_;
  PropertySetExtensions extensions_;
  PagesExtension pagesExtension_;
};

}  // namespace tarvo
