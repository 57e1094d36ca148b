#pragma once
// The services a document needs, as a command-line tool offers them: no
// frame, no project tree, and messages written to standard error.
#include <memory>
#include <string>

#include "cli/InputRecordingFolder.h"
#include "core/document/CJwDoc.h"
#include "core/drawprops/PropertySetExtensions.h"
#include "core/pages/FavouritePageStore.h"
#include "core/pages/PagesExtension.h"
#include "core/platform/CompoundFile.h"
#include "core/platform/FileAccess.h"
#include "core/platform/FrameServices.h"
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"

namespace tarvo::cli {

// No main window, no project tree, no layer bars, never embedded.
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

// Prints each message on standard error, prefixed with the file it concerns,
// and answers as a user pressing the default button would.
class StderrPrompts final : public Prompts {
 public:
  PromptAnswer Show(const std::string& text, PromptButtons buttons, PromptIcon icon, const std::string& title) override;
  void SetSubject(std::string subject) { subject_ = std::move(subject); }

 private:
  std::string subject_;
};

// Everything a command needs to open documents.
class CliServices {
 public:
  CliServices();
  ~CliServices();
  // A new document (not a browse document) opened from path as the desktop
  // application opens files; nothing when it could not be read, after the
  // reason was written to standard error.
  std::unique_ptr<CJwDoc> Open(const std::string& path);
  // How the command writes its output: never over a file it has read so far
  // (the drawings, the page sets, the order file, the settings with their
  // property sets), whatever name or link leads to it.
  WriteRequest OutputRequest() const;
  const TextCodec& Codec() const { return *codec_; }
  // The desktop application's own settings, so that property sets defined
  // there serve batch work at once.
  SettingsStore& Settings() { return *settings_; }
  // Where messages of documents and render passes go: standard error.
  Prompts& Messages() { return prompts_; }
  // The favourite page sets of the desktop application.
  FavouritePageStore& PageSets() { return *pageSets_; }
  FileAccess& Files() { return *fileAccess_; }

 private:
  HeadlessFrame frame_;
  StderrPrompts prompts_;
  std::unique_ptr<TextCodec> codec_;
  std::unique_ptr<CompoundFile> compoundFiles_;
  std::unique_ptr<FileAccess> fileAccess_;
  std::string settingsFile_;  // the path of settings_' file
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<FileFolder> files_;
  InputRecordingFolder recordedFiles_;
  std::unique_ptr<FavouritePageStore> pageSets_;
  std::vector<std::string> documentPaths_;  // every drawing a command opened
  PropertySetExtensions extensions_;
  PagesExtension pagesExtension_;
};

}  // namespace tarvo::cli
