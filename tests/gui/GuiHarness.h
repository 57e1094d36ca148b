#pragma once
// An application object over a settings file and a start folder of its own,
// with scripted message boxes, and drawings written for it.
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <new>
#include <ostream>

#include "fixtures/DrawingBuilder.h"
#include "fixtures/MemoryCompoundFile.h"
#include "fixtures/ScriptedPrompts.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "platform/DesktopShellServices.h"
#include "platform/FileSystemNamespace.h"
#include "platform/GsfCompoundFile.h"
#include "platform/IconvTextCodec.h"
#include "platform/LocalFileFolder.h"
#include "platform/PosixFileAccess.h"
#include "platform/QSettingsStore.h"

// Readable values in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

namespace tarvo::testing {

// Lock keys as a test sets them.
struct ScriptedKeyboardLocks : KeyboardLocks {
  std::optional<LockKeys> Read() const override { return state; }
  std::optional<LockKeys> state;
};

// The folders of the favourite page sets on disk; a test can make every use
// of them run out of memory.
struct HarnessFileFolder : FileFolder {
  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) override {
    CheckMemory();
    return files.ListFiles(folder);
  }
  bool MakeFolder(const std::string& folder) override { return files.MakeFolder(folder); }
  std::unique_ptr<ByteSource> OpenFile(const std::string& path) override {
    CheckMemory();
    return files.OpenFile(path);
  }
  bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) override {
    return files.WriteFile(path, bytes);
  }
  bool DeleteFile(const std::string& path) override { return files.DeleteFile(path); }
  bool RenameFile(const std::string& from, const std::string& to) override { return files.RenameFile(from, to); }
  void CheckMemory() const {
    if (outOfMemory) throw std::bad_alloc();
  }

  LocalFileFolder files;
  bool outOfMemory = false;
};

class GuiHarness {
 public:
  // A harness over folder; a new one over the same folder sees the same
  // settings. realContainers: containers are read from real compound files
  // instead of compoundFiles.
  explicit GuiHarness(const QString& folder, bool realContainers = false);
  ~GuiHarness();

  StartupResult Start(const QStringList& arguments, bool shiftDown = false);
  CMainFrame& Frame() { return *app->MainFrame(); }
  // Writes an A3 drawing whose write group 0 has scale 100.
  QString WriteDrawing(const QString& name, fixtures::DrawingFields described = {}) const;
  QString Folder() const { return folder_; }

  QString folder_;
  QSettingsStore settings;
  fixtures::ScriptedPrompts prompts;
  FolderMarkerFiles markers;
  fixtures::MemoryCompoundFile compoundFiles;
  GsfCompoundFile realCompoundFiles;
  IconvTextCodec codec;
  ScriptedKeyboardLocks keyboardLocks;
  HarnessFileFolder files;
  PosixFileAccess fileAccess;
  // The folder is the home folder, with a desktop inside.
  FileSystemNamespace folders;
  DesktopShellServices shell;
  std::unique_ptr<CTARVOApp> app;
};

// Lets posted events (deferred deletes, synthesised releases) run.
void ProcessEvents();

// Plays the user in the next modal dialog that opens while this lives: act
// runs once the dialog shows, from the dialog's own event loop.
class ModalScript {
 public:
  explicit ModalScript(std::function<void(QDialog&)> act);
  bool Ran() const { return ran_; }

 private:
  std::function<void(QDialog&)> act_;
  QTimer poll_;
  bool ran_ = false;
};

}  // namespace tarvo::testing
