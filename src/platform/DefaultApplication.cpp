#include "platform/DefaultApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/install/DefaultApplication.h"
#include "platform/DesktopEntryLaunch.h"

namespace tarvo {
namespace {

// The desktop's tools answer at once; one that hangs is not waited for long.
constexpr int kToolTimeoutMs = 10000;

// What "xdg-mime query what argument" prints; empty when the tool is missing or fails.
std::string QueryXdgMime(const QString& what, const QString& argument) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(tool, {QStringLiteral("query"), what, argument});
  if (!process.waitForFinished(kToolTimeoutMs)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
  return process.readAllStandardOutput().trimmed().toStdString();
}

std::string EnvironmentValue(const char* name) { return qEnvironmentVariable(name).toStdString(); }

}  // namespace

AssociatedOpen OpenWithDefaultApplication(const std::string& path) {
  // The path goes to the tools as one argument, never through a shell.
  const QString file = QFile::decodeName(QByteArray::fromStdString(path));
  const std::string type = QueryXdgMime(QStringLiteral("filetype"), file);
  const std::string id =
      type.empty() ? std::string() : QueryXdgMime(QStringLiteral("default"), QString::fromStdString(type));
  AssociatedOpen result;
  if (!desktop::StartsAnotherProgram(type, id)) return result;

  result.outcome = AssociatedOpen::Outcome::NotStarted;
  const std::vector<std::string> candidates = desktop::DesktopEntryCandidates(
      id, EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("XDG_DATA_DIRS"), QDir::homePath().toStdString());
  for (const std::string& entry : candidates) {
    if (!QFileInfo::exists(QString::fromStdString(entry))) continue;
    const EntryLaunch launch = LaunchDesktopEntry(entry, path);
    if (launch.started) {
      result.outcome = AssociatedOpen::Outcome::Started;
      return result;
    }
    result.problem = (launch.program.empty() ? id : launch.program) + ": " + launch.error;
    return result;
  }
  result.problem = id + ": " + "関連付けられたプログラムが見つかりません";
  return result;
}

}  // namespace tarvo
