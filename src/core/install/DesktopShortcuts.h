#pragma once
// The installer's shortcuts as a Linux desktop has them: the application
// menu's entry with its icon, a copy of the entry on the desktop, the
// drawing types (file type package, their icons, the thumbnailer and the
// entry's MimeType) so that the file manager opens drawings with TARVO, and
// the session bus's activation file, so that other programs can start it.
// Every file written is remembered, so that all of it can be taken back, or
// recorded for uninstalling.
#include <optional>
#include <string>
#include <vector>

#include "core/install/InstallRecord.h"
#include "core/install/InstallerChoice.h"
#include "core/platform/InstallerServices.h"

namespace tarvo {

class DesktopShortcuts {
 public:
  DesktopShortcuts(InstallerServices& services, const InstallerChoice& choice);

  // The entry in the application menu (applications/), with the chosen icon.
  void CreateStartMenuEntry();
  // The entry on the desktop, executable and trusted; false when the user
  // has no desktop folder to put it in.
  bool CreateDesktopEntry();
  // The three drawing types, their icons and the thumbnailer; the menu's
  // entry, hidden from the menu, when there is none.
  void RegisterDrawingTypes();
  // The session bus starts the installed program for a caller of the application id.
  void RegisterAutomation();

  // Every file written, as last written.
  void Record(InstallRecord& record) const;

  // Puts back what the files held before, removes those that were new and
  // brings the desktop's databases up to date again.
  void TakeBack();

 private:
  std::string EntryText(bool hidden) const;
  void WriteApplicationIcons();
  void Write(const std::string& path, const std::string& text, bool executable = false);
  void Write(const std::string& path, std::vector<std::uint8_t> bytes, bool executable = false);
  void UpdateDesktopDatabase();
  void UpdateMimeDatabase();

  struct Written {
    WrittenFile made;
    std::optional<std::vector<std::uint8_t>> before;
    bool executable = false;
  };

  InstallerServices& services_;
  InstallerChoice choice_;
  std::string dataHome_;
  std::vector<Written> written_;
  bool iconsWritten_ = false, desktopDatabaseRun_ = false, mimeDatabaseRun_ = false;
};

}  // namespace tarvo
