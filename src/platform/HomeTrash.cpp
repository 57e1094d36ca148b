#include "platform/HomeTrash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

#include "core/browser/BrowserPaths.h"
#include "core/browser/FileUri.h"

namespace tarvo {
namespace {

bool MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool MoveToHomeTrash(const std::string& path) {
  const std::string data =
      QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).toStdString();
  const std::string trash = JoinPath(data, "Trash");
  const std::string files = JoinPath(trash, "files"), info = JoinPath(trash, "info");
  if (!MakeFolder(data) || !MakeFolder(trash) || !MakeFolder(files) || !MakeFolder(info)) return false;

  const std::string name(FileNameOf(path));
  const std::string uri = FileUri(path);
  const std::string record = "[Trash Info]\nPath=" + uri.substr(std::string("file://").size()) +
                             "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() +
                             "\n";
  // The info record is created exclusively first: it reserves the name in the trash.
  for (int attempt = 1; attempt < 10000; ++attempt) {
    const std::string trashedName = attempt == 1 ? name : name + "." + std::to_string(attempt);
    const std::string infoPath = JoinPath(info, trashedName + ".trashinfo");
    const int fd = open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const bool recorded = WriteAll(fd, record);
    const bool closed = close(fd) == 0;
    const bool moved =
        recorded && closed &&
        renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, JoinPath(files, trashedName).c_str(), RENAME_NOREPLACE) == 0;
    if (moved) return true;
    const bool takenInFiles = errno == EEXIST;  // a left-over without its record
    unlink(infoPath.c_str());
    if (!takenInFiles) return false;
  }
  return false;
}

}  // namespace tarvo
