#pragma once
// The services a document needs, as a command-line tool offers them: the
// headless documents, with messages written to standard error.
#include <memory>
#include <string>

#include "cli/InputRecordingFolder.h"
#include "core/platform/Prompts.h"
#include "platform/HeadlessDocuments.h"

namespace tarvo::cli {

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
  const TextCodec& Codec() const { return documents_.Codec(); }
  // The desktop application's own settings, so that property sets defined
  // there serve batch work at once.
  SettingsStore& Settings() { return documents_.Settings(); }
  // Where messages of documents and render passes go: standard error.
  Prompts& Messages() { return prompts_; }
  // The favourite page sets of the desktop application.
  FavouritePageStore& PageSets() { return documents_.PageSets(); }
  FileAccess& Files() { return documents_.Files(); }
  HeadlessDocuments& Documents() { return documents_; }

 private:
  StderrPrompts prompts_;
  std::unique_ptr<FileFolder> files_;
  InputRecordingFolder recordedFiles_;
  HeadlessDocuments documents_;
  std::vector<std::string> documentPaths_;  // every drawing a command opened
};

}  // namespace tarvo::cli
