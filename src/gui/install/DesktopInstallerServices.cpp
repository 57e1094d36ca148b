#include "gui/install/DesktopInstallerServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <filesystem>

#include "core/install/FolderCopy.h"
#include "core/install/InstallerTexts.h"
#include "gui/widgets/ProgramIcons.h"
#include "platform/PosixFileAccess.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {
namespace {

constexpr int kToolMilliseconds = 10000;

std::vector<std::uint8_t> BytesOf(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// A helper program of the desktop, when it is installed; its output is not
// shown, and one that hangs is ended.
void RunIfInstalled(const QString& program, const QStringList& arguments) {
  const QString path = QStandardPaths::findExecutable(program);
  if (path.isEmpty()) return;
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.setStandardOutputFile(QProcess::nullDevice());
  process.start(path, arguments);
  if (!process.waitForFinished(kToolMilliseconds)) process.kill(), process.waitForFinished();
}

// Shows the copy in a progress dialog by kilobytes; its Cancel stops it.
class DialogProgress final : public CopyProgress {
 public:
  DialogProgress()
      : dialog_(QString::fromUtf8(installertexts::kCopying), QString::fromUtf8(installertexts::kCancel), 0, 1) {
    dialog_.setWindowTitle(QString::fromUtf8(installertexts::kCopyProgressTitle));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(0);
    dialog_.setAutoClose(false);
  }
  void Begin(std::uintmax_t totalBytes) override {
    dialog_.setMaximum(std::max(1, static_cast<int>(totalBytes / 1024)));
  }
  bool Advance(const std::string& file, std::uintmax_t bytesDone) override {
    dialog_.setLabelText(QString::fromUtf8(installertexts::kCopying) + "\n" + QString::fromStdString(file));
    dialog_.setValue(static_cast<int>(bytesDone / 1024));
    QCoreApplication::processEvents();
    return !dialog_.wasCanceled();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

DesktopInstallerServices::DesktopInstallerServices(FolderPicker picker) : picker_(std::move(picker)) {}

std::optional<InstallerChoice> DesktopInstallerServices::AskChoice(const InstallerChoice& initial) {
  CInstallerDialog dialog(initial, picker_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

std::string DesktopInstallerServices::HomeFolder() const { return QDir::homePath().toStdString(); }

std::string DesktopInstallerServices::DataHome() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

std::optional<std::string> DesktopInstallerServices::DesktopFolder() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // A home without a desktop folder gets none made for it.
  if (folder.isEmpty() || !QFileInfo(folder).isDir() || QDir(folder) == QDir::home()) return std::nullopt;
  return folder.toStdString();
}

std::string DesktopInstallerServices::ProgramPath() const {
  return QCoreApplication::applicationFilePath().toStdString();
}

std::optional<std::vector<std::uint8_t>> DesktopInstallerServices::ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return BytesOf(file.readAll());
}

bool DesktopInstallerServices::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                         bool executable) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (!WriteFileSafely(path, bytes).Written()) return false;
  if (executable)
    fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add,
                    ec);
  return !ec;
}

void DesktopInstallerServices::RemoveFile(const std::string& path) { QFile::remove(QString::fromStdString(path)); }

bool DesktopInstallerServices::RemoveEmptyFolder(const std::string& path) {
  std::error_code ec;
  // remove() takes only an empty folder (or a file, which the record never names as a folder).
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec)))
    return !std::filesystem::exists(path, ec);
  return std::filesystem::remove(path, ec);
}

void DesktopInstallerServices::MarkTrusted(const std::string& path) {
  RunIfInstalled(QStringLiteral("gio"), {QStringLiteral("set"), QString::fromStdString(path),
                                         QStringLiteral("metadata::trusted"), QStringLiteral("true")});
}

void DesktopInstallerServices::RunDatabaseTool(const std::string& tool, const std::string& folder) {
  RunIfInstalled(QString::fromStdString(tool), {QString::fromStdString(folder)});
}

std::vector<std::uint8_t> DesktopInstallerServices::ProgramIconPng(int index, int size) {
  return BytesOf(PngOf(ProgramIcon(index, size)));
}

std::vector<std::uint8_t> DesktopInstallerServices::DocumentIconPng(desktop::DocumentIcon icon, int size) {
  return BytesOf(PngOf(DocumentIcon(icon, size)));
}

CopyOutcome DesktopInstallerServices::CopyFolder(const std::string& source, const std::string& destination) {
  DialogProgress progress;
  PosixFileAccess files;
  return CopyFolderTree(source, destination, progress, files);
}

bool DesktopInstallerServices::StartDetached(const std::string& program, const std::string& workingFolder) {
  return QProcess::startDetached(QString::fromStdString(program), {}, QString::fromStdString(workingFolder));
}

}  // namespace tarvo
