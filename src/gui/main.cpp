// The desktop application: settings, message boxes and the start folder's
// markers made real, then the application object's start-up.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "core/install/DesktopIdentity.h"
#include "core/shell/CommandLine.h"
#include "core/shell/SettingsLayout.h"
#include "gui/automation/AutomationServer.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/shell/QtTranslations.h"
#include "gui/views/CJwInPlaceFrame.h"
#include "gui/widgets/ApplicationIcon.h"
#include "gui/widgets/MessageBoxPrompts.h"
#include "platform/DesktopShellServices.h"
#include "platform/FileSystemNamespace.h"
#include "platform/GsfCompoundFile.h"
#include "platform/IconvTextCodec.h"
#include "platform/LocalFileFolder.h"
#include "platform/PosixFileAccess.h"
#include "platform/QSettingsStore.h"
#include "platform/X11KeyboardLocks.h"

int main(int argc, char** argv) {
  // --help and --version answer without a display, before the application
  // object would need one.
  if (const auto text =
          tarvo::PrintOnlyText(tarvo::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)))) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  QApplication application(argc, argv);
  QApplication::setOrganizationName(tarvo::settings::kOrganisation);
  QApplication::setApplicationName(tarvo::settings::kApplication);
  tarvo::InstallQtTranslations(application);
  QGuiApplication::setDesktopFileName(tarvo::desktop::kApplicationId);
  QApplication::setWindowIcon(tarvo::ApplicationIcon());

  tarvo::QSettingsStore settings;
  tarvo::MessageBoxPrompts prompts;
  tarvo::FolderMarkerFiles markers(QDir::currentPath().toStdString());
  tarvo::GsfCompoundFile compoundFiles;
  tarvo::IconvTextCodec codec;
  tarvo::LocalFileFolder files;
  tarvo::PosixFileAccess fileAccess;
  tarvo::FileSystemNamespace folders;
  const std::unique_ptr<tarvo::KeyboardLocks> locks = tarvo::ApplicationKeyboardLocks();
  tarvo::DesktopShellServices shell;
  tarvo::CTARVOApp app({&settings, &prompts, &markers, &compoundFiles, &codec, &files, tarvo::FavouritePageFolder(),
                        &fileAccess, &folders, locks.get(), &shell});

  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  const bool shiftDown = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
  const tarvo::StartupResult started = app.InitInstance(arguments, shiftDown);
  if (!started.run) return started.exitCode;
  // Other programs reach the application on the session bus: always for an
  // automation start, which has no other use; otherwise when the name is free.
  tarvo::AutomationServer automation(app);
  if (!app.State().runEmbedded) {
    QString problem;
    if (!automation.Start(&problem) && app.State().runAutomated) {
      std::fprintf(stderr, "tarvo --automation: %s\n", problem.toLocal8Bit().constData());
      return tarvo::kStartupFailedExitCode;
    }
  }
  // An embedded start shows only its in-place frame.
  prompts.SetParentWindow(app.InPlaceFrame() != nullptr ? static_cast<QWidget*>(app.InPlaceFrame()) : app.MainFrame());
  return QApplication::exec();
}
