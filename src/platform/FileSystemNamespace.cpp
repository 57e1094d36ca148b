#include "platform/FileSystemNamespace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>
#include <numeric>

#include "core/browser/BrowserPaths.h"
#include "core/browser/FileUri.h"
#include "platform/DefaultApplication.h"
#include "platform/DesktopOpen.h"
#include "platform/HomeTrash.h"
#include "platform/RenameWithoutReplacing.h"

namespace tarvo {
namespace {

QLocale SortingLocale() {
  // The "C" locale sorts by code point; the user interface is Japanese.
  const QLocale system = QLocale::system();
  return system.language() == QLocale::C ? QLocale(QLocale::Japanese, QLocale::Japan) : system;
}

// Whether Qt's own file calls reach this path (a name that is not UTF-8 does not survive QString).
bool QtReaches(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

}  // namespace

FileSystemNamespace::FileSystemNamespace()
    : FileSystemNamespace(
          QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).toStdString(),
          QFile::encodeName(QDir::homePath()).toStdString()) {}

FileSystemNamespace::FileSystemNamespace(std::string desktop, std::string home)
    : desktop_(std::move(desktop)), home_(std::move(home)), collator_(SortingLocale()) {
  collator_.setNumericMode(true);
  collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

std::vector<MountedVolume> FileSystemNamespace::MountedVolumes() const {
  std::vector<MountedVolume> volumes;
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    if (!storage.isValid()) continue;
    const QString name = storage.name();
    volumes.push_back({QFile::encodeName(storage.rootPath()).toStdString(), storage.fileSystemType().toStdString(),
                       storage.device().toStdString(), name.toStdString()});
  }
  return volumes;
}

bool FileSystemNamespace::List(const std::string& folder, EntryKinds kinds, std::vector<FolderEntry>& entries) const {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  const int fd = dirfd(dir);
  const bool wantFolders = kinds == EntryKinds::Folders;
  bool complete = true;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      complete = errno == 0;
      break;
    }
    const char* name = entry->d_name;
    if (name[0] == '.') continue;  // hidden entries, "." and ".."
    unsigned char type = entry->d_type;
    struct stat status {};
    if (type == DT_UNKNOWN) {
      // Some file systems do not say; an entry removed meanwhile is left out.
      if (fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
      type = S_ISLNK(status.st_mode) ? DT_LNK : S_ISDIR(status.st_mode) ? DT_DIR : DT_REG;
    }
    const bool isLink = type == DT_LNK;
    // A link counts as what it leads to; a broken link or a loop is no folder.
    bool isFolder = type == DT_DIR;
    if (isLink) isFolder = fstatat(fd, name, &status, 0) == 0 && S_ISDIR(status.st_mode);
    if (isFolder == wantFolders) entries.push_back({name, isFolder, isLink});
  }
  closedir(dir);
  return complete;
}

std::vector<std::size_t> FileSystemNamespace::NameOrder(const std::vector<std::string_view>& names) const {
  // A key per name once, then plain key comparisons: far fewer collation calls than comparing texts.
  std::vector<QCollatorSortKey> keys;
  keys.reserve(names.size());
  for (std::string_view name : names) {
    keys.push_back(collator_.sortKey(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  }
  std::vector<std::size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int byKey = keys[a].compare(keys[b]);
    return byKey != 0 ? byKey < 0 : names[a] < names[b];  // names equal to the collator keep a fixed order
  });
  return order;
}

std::string FileSystemNamespace::IconName(const std::string& path, bool folder) const {
  if (folder) return "folder";
  // By the name alone: reading the file would be slow on a large folder.
  return mimeTypes_.mimeTypeForFile(QFile::decodeName(QByteArray::fromStdString(path)), QMimeDatabase::MatchExtension)
      .iconName()
      .toStdString();
}

RenameOutcome FileSystemNamespace::Rename(const std::string& from, const std::string& to) {
  return RenameWithoutReplacing(from, to);
}

bool FileSystemNamespace::MoveToTrash(const std::string& path) {
  // Qt makes the trash but not the data folder that holds it, which a new account may lack.
  QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  if (QtReaches(path)) return QFile::moveToTrash(QFile::decodeName(QByteArray::fromStdString(path)));
  return MoveToHomeTrash(path);
}

AssociatedOpen FileSystemNamespace::OpenWithAssociatedProgram(const std::string& path) {
  return OpenWithDefaultApplication(path);
}

bool FileSystemNamespace::ShowFolder(const std::string& folder) { return OpenWithDesktop(folder); }

void FileSystemNamespace::CopyPathToClipboard(const std::string& path) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(DisplayTextOf(path)));
  data->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(FileUri(path) + "\r\n"));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace tarvo
