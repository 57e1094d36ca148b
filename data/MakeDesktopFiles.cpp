// tarvo-make-desktop-files SHARE-FOLDER
// tarvo-make-desktop-files --icon INDEX SIZE OUT.png
// tarvo-make-desktop-files --dbus-service PROGRAM OUT.service
// Writes the files by which the desktop knows TARVO into a share/ tree: the
// desktop entry, the file type package, the thumbnailer entry and the icons of
// the program and of the drawing types in every hicolor size, drawn by the
// program. The build runs it; the install copies its output. With --icon it
// draws one of the installer's fourteen icons, as the installer writes it.
// With --dbus-service it writes the session bus's activation file for the
// program at its installed path, which only the installation knows.
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/install/DbusServiceFile.h"
#include "core/install/DesktopEntry.h"
#include "core/install/DesktopIdentity.h"
#include "core/install/DrawingMimeTypes.h"
#include "gui/widgets/ProgramIcons.h"
#include "platform/SafeFileWrite.h"

namespace {

namespace fs = std::filesystem;
using namespace tarvo::desktop;

bool Write(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  if (tarvo::WriteFileSafely(path.string(), {data, text.size()}).Written()) return true;
  std::cerr << path.string() << ": could not be written\n";
  return false;
}

bool WriteIcon(const fs::path& share, int size, const char* context, const std::string& name, const QImage& image) {
  const std::string square = std::to_string(size) + "x" + std::to_string(size);
  const QByteArray png = tarvo::PngOf(image);
  return Write(share / "icons" / "hicolor" / square / context / (name + ".png"), png.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
  const bool oneIcon = argc == 5 && std::string(argv[1]) == "--icon";
  const bool service = argc == 4 && std::string(argv[1]) == "--dbus-service";
  if (argc != 2 && !oneIcon && !service) {
    std::cerr << "usage: tarvo-make-desktop-files SHARE-FOLDER\n"
                 "       tarvo-make-desktop-files --icon INDEX SIZE OUT.png\n"
                 "       tarvo-make-desktop-files --dbus-service PROGRAM OUT.service\n";
    return 2;
  }
  if (service) return Write(argv[3], DbusServiceText(argv[2])) ? 0 : 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (oneIcon) {
    const QImage icon = tarvo::ProgramIcon(std::atoi(argv[2]), std::clamp(std::atoi(argv[3]), 1, 1024));
    return Write(argv[4], tarvo::PngOf(icon).toStdString()) ? 0 : 1;
  }
  const fs::path share(argv[1]);
  bool ok = Write(share / "applications" / kDesktopEntryFile, ApplicationEntryText({kProgramName, true, false}));
  ok = Write(share / "mime" / "packages" / kMimePackageFile, MimePackageXml()) && ok;
  ok = Write(share / "thumbnailers" / kThumbnailerFile, ThumbnailerEntryText(kCliName)) && ok;
  for (const int size : kIconSizes) {
    ok = WriteIcon(share, size, "apps", kApplicationId, tarvo::ProgramIcon(0, size)) && ok;
    for (const DrawingMimeType& type : DrawingMimeTypes()) {
      ok = WriteIcon(share, size, "mimetypes", type.icon, tarvo::DocumentIcon(type.picture, size)) && ok;
    }
  }
  return ok ? 0 : 1;
}
