#include "core/install/DesktopShortcuts.h"

#include <algorithm>

#include "core/install/DbusServiceFile.h"
#include "core/install/DesktopEntry.h"
#include "core/install/DesktopIdentity.h"
#include "core/install/DrawingMimeTypes.h"

namespace tarvo {
namespace {

std::string IconPath(const std::string& dataHome, int size, const std::string& context, const std::string& name) {
  const std::string square = std::to_string(size) + "x" + std::to_string(size);
  return dataHome + "/icons/hicolor/" + square + "/" + context + "/" + name + ".png";
}

}  // namespace

DesktopShortcuts::DesktopShortcuts(InstallerServices& services, const InstallerChoice& choice)
    : services_(services), choice_(choice), dataHome_(services.DataHome()) {}

std::string DesktopShortcuts::EntryText(bool hidden) const {
  return desktop::ApplicationEntryText({InstalledProgramPath(choice_.folder), choice_.sendTo, hidden});
}

void DesktopShortcuts::CreateStartMenuEntry() {
  WriteApplicationIcons();
  Write(dataHome_ + "/applications/" + desktop::kDesktopEntryFile, EntryText(false));
  UpdateDesktopDatabase();
}

bool DesktopShortcuts::CreateDesktopEntry() {
  const std::optional<std::string> folder = services_.DesktopFolder();
  if (!folder) return false;
  WriteApplicationIcons();
  const std::string path = *folder + "/" + desktop::kDesktopEntryFile;
  Write(path, EntryText(false), /*executable=*/true);
  services_.MarkTrusted(path);
  return true;
}

void DesktopShortcuts::RegisterDrawingTypes() {
  Write(dataHome_ + "/mime/packages/" + desktop::kMimePackageFile, desktop::MimePackageXml());
  for (const desktop::DrawingMimeType& type : desktop::DrawingMimeTypes()) {
    for (const int size : desktop::kIconSizes) {
      Write(IconPath(dataHome_, size, "mimetypes", type.icon), services_.DocumentIconPng(type.picture, size));
    }
  }
  Write(dataHome_ + "/thumbnailers/" + desktop::kThumbnailerFile,
        desktop::ThumbnailerEntryText(InstalledCliPath(choice_.folder)));
  if (!choice_.startMenu) {
    WriteApplicationIcons();
    Write(dataHome_ + "/applications/" + desktop::kDesktopEntryFile, EntryText(true));
  }
  UpdateMimeDatabase();
  UpdateDesktopDatabase();
}

void DesktopShortcuts::RegisterAutomation() {
  Write(dataHome_ + "/dbus-1/services/" + desktop::kDbusServiceFile,
        desktop::DbusServiceText(InstalledProgramPath(choice_.folder)));
}

void DesktopShortcuts::Record(InstallRecord& record) const {
  for (const Written& w : written_) record.AddFile(w.made);
}

void DesktopShortcuts::WriteApplicationIcons() {
  if (iconsWritten_) return;
  iconsWritten_ = true;
  for (const int size : desktop::kIconSizes) {
    Write(IconPath(dataHome_, size, "apps", desktop::kApplicationId),
          services_.ProgramIconPng(choice_.iconIndex, size));
  }
}

void DesktopShortcuts::Write(const std::string& path, const std::string& text, bool executable) {
  Write(path, std::vector<std::uint8_t>(text.begin(), text.end()), executable);
}

void DesktopShortcuts::Write(const std::string& path, std::vector<std::uint8_t> bytes, bool executable) {
  // What the file held before the installer first wrote it.
  const auto seen =
      std::find_if(written_.begin(), written_.end(), [&](const Written& w) { return w.made.path == path; });
  std::optional<std::vector<std::uint8_t>> before = seen != written_.end() ? std::nullopt : services_.ReadFile(path);
  // A shortcut that cannot be made is left out without a message.
  if (!services_.WriteFile(path, bytes, executable)) return;
  if (seen != written_.end()) {
    seen->made = WrittenFileOf(path, bytes);
  } else {
    written_.push_back({WrittenFileOf(path, bytes), std::move(before), executable});
  }
}

void DesktopShortcuts::UpdateDesktopDatabase() {
  services_.RunDatabaseTool("update-desktop-database", dataHome_ + "/applications");
  desktopDatabaseRun_ = true;
}

void DesktopShortcuts::UpdateMimeDatabase() {
  services_.RunDatabaseTool("update-mime-database", dataHome_ + "/mime");
  mimeDatabaseRun_ = true;
}

void DesktopShortcuts::TakeBack() {
  for (auto w = written_.rbegin(); w != written_.rend(); ++w) {
    if (w->before) {
      services_.WriteFile(w->made.path, *w->before, w->executable);
    } else {
      services_.RemoveFile(w->made.path);
    }
  }
  written_.clear();
  if (mimeDatabaseRun_) UpdateMimeDatabase();
  if (desktopDatabaseRun_) UpdateDesktopDatabase();
}

}  // namespace tarvo
