/*
 * Redirects the process environment into a temporary folder, builds a MIME database there and runs
 * the xdg tools on it. Child processes inherit that environment, which is how the tools find the
 * test's folders. The constructor stops at its first failure and leaves the reason in problem_;
 * the entries and defaults rely on that being empty. The destructor undoes the recorded
 * environment changes.
 */
#include "DesktopAssociations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "core/install/DrawingMimeTypes.h"

namespace tarvo::testing {
namespace {

bool WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

std::optional<QString> RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // The wait also fails when the program could not start. The exit code means something only after
  // a normal exit, so the status is tested first.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

DesktopAssociations::DesktopAssociations() {
  for (const char* tool : {"xdg-mime", "update-mime-database", "mimetype"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
      problem_ = QString::fromLatin1(tool) + " is not installed (scripts/install-deps brings it)";
      return;
    }
  }
  const QString data = root_.filePath("data"), config = root_.filePath("config");
  if (!QDir().mkpath(data + "/mime/packages") || !QDir().mkpath(data + "/applications") || !QDir().mkpath(config) ||
      !QDir().mkpath(TemporaryFolder())) {
    problem_ = QStringLiteral("the test's folders could not be made");
    return;
  }
  Set("XDG_DATA_HOME", QFile::encodeName(data));
  Set("XDG_CONFIG_HOME", QFile::encodeName(config));
  Set("TMPDIR", QFile::encodeName(TemporaryFolder()));
  // No desktop's own tools: xdg-mime reads the associations itself.
  for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
    Set(name, QByteArray());
  }
  // The XML must be in packages first, since the tool builds the database from that folder.
  if (!WriteText(data + "/mime/packages/tarvo.xml", QByteArray::fromStdString(desktop::MimePackageXml())) ||
      !RunTool(QStringLiteral("update-mime-database"), {data + "/mime"})) {
    problem_ = QStringLiteral("update-mime-database failed");
  }
}

DesktopAssociations::~DesktopAssociations() {
  // Newest first, so a variable set twice ends with its oldest recorded value.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    it->wasSet ? qputenv(it->name, it->value) : qunsetenv(it->name);
  }
}

void DesktopAssociations::Set(const char* name, const QByteArray& value) {
  // The name is kept as a pointer, so it must outlive this object; string literals do.
  saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
  // A null value unsets the variable, while an empty but non-null one sets it to empty.
  value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

QString DesktopAssociations::WriteScript(const QString& name, const QString& body) {
  const QString path = root_.filePath(name);
  WriteText(path, ("#!/bin/sh\n" + body).toUtf8());
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

bool DesktopAssociations::WriteEntry(const QString& id, const QString& exec) {
  // The multi-argument arg fills only numbered markers, so %f stays for the desktop to replace
  // with the file.
  return WriteText(
      root_.filePath("data/applications/" + id),
      QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %f\nMimeType=%3;\nNoDisplay=true\n")
          .arg(id, exec, QString::fromLatin1(kDrawingType))
          .toUtf8());
}

bool DesktopAssociations::MakeDefault(const QString& id, const QString& type) {
  if (!RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("default"), id, type})) return false;
  // An empty optional never equals id, so a failed query also gives false.
  return RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type}) == id;
}

}  // namespace tarvo::testing
