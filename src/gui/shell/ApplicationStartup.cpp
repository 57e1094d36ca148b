/*
 * Carries out the steps of the start-up sequence by passing each one on to the application object,
 * to Qt or to the installer functions. Paths and texts arrive as UTF-8 std::string and become
 * QString here. CreateMainFrame has to come before the steps that open windows, select a folder or
 * show the frame, because those use the main frame without testing for it. The splash window is
 * opened in CreateMainFrame and brought over the frame in ShowMainFrame.
 */
#include "gui/shell/ApplicationStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

#include "core/install/Installer.h"
#include "core/install/Uninstaller.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/install/DesktopInstallerServices.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/StartupSplash.h"

namespace tarvo {

int ApplicationStartup::RunInstaller() {
  DesktopInstallerServices installer;
  // The qualified name reaches the free function, which the member of the same name would
  // otherwise hide.
  return tarvo::RunInstaller(installer, app_.Messages());
}

int ApplicationStartup::RunUninstaller() {
  DesktopInstallerServices installer;
  return UninstallExitCode(tarvo::RunUninstaller(installer, app_.Messages()));
}

bool ApplicationStartup::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  // The new process outlives this one, and it gets the current directory so that relative paths
  // among the arguments still resolve.
  return QProcess::startDetached(QString::fromStdString(program), list, QDir::currentPath());
}

void ApplicationStartup::ReportUsage(const std::string& message) {
  std::fputs((message + "\n").c_str(), stderr);
  app_.Messages().Show(message, PromptButtons::Ok, PromptIcon::Error);
}

void ApplicationStartup::PrintToStandardOutput(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  // Output to a pipe or file is buffered, so the flush delivers the text now.
  std::fflush(stdout);
}

void ApplicationStartup::LoadRecentFiles() { app_.RecentFiles().Load(app_.Settings()); }

bool ApplicationStartup::CreateMainFrame(bool allowSplash, bool restoreWindowState) {
  CMainFrame& frame = app_.CreateMainFrame(restoreWindowState);
  if (allowSplash) splash_.Open(frame);
  return true;
}

bool ApplicationStartup::OpenNewBrowseWindow() { return app_.OpenDocumentOfType("JWC", std::nullopt) != nullptr; }

// An empty optional means success. Passing the reason pointer keeps the opening quiet, so it is up
// to the caller to show the text that comes back.
std::optional<std::string> ApplicationStartup::OpenDocumentFile(const std::string& path) {
  std::string reason;
  if (app_.OpenOrdinaryDocument(QString::fromStdString(path), &reason) != nullptr) return std::nullopt;
  return reason;
}

bool ApplicationStartup::IsFolder(const std::string& path) const {
  return QFileInfo(QString::fromStdString(path)).isDir();
}

void ApplicationStartup::SelectFolder(const std::string& path) {
  // A relative path from the command line is resolved against the current directory first.
  app_.MainFrame()->Bars().Workspace().Tree().SelectPath(
      QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
}

bool ApplicationStartup::OpenEmbeddedContainer(const std::string& path) { return app_.OpenEmbeddedContainer(path); }

void ApplicationStartup::ShowMainFrame() {
  CMainFrame& frame = *app_.MainFrame();
  frame.ShowAsStarted();
  splash_.ShowOver(frame);
}

std::string ApplicationStartup::ProgramPath() const { return QCoreApplication::applicationFilePath().toStdString(); }

}  // namespace tarvo
