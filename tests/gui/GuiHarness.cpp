#include "GuiHarness.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

namespace tarvo::testing {

GuiHarness::GuiHarness(const QString& folder, bool realContainers)
    : folder_(folder),
      settings(QDir(folder).filePath("TARVO.ini")),
      markers(folder.toStdString()),
      folders(QDir(folder).filePath("Desktop").toStdString(), folder.toStdString()),
      app(std::make_unique<CTARVOApp>(ApplicationServices{
          &settings, &prompts, &markers,
          realContainers ? static_cast<CompoundFile*>(&realCompoundFiles) : &compoundFiles, &codec, &files,
          QDir(folder).filePath("BestPage").toStdString(), &fileAccess, &folders, &keyboardLocks, &shell})) {}

GuiHarness::~GuiHarness() {
  app.reset();
  ProcessEvents();
}

StartupResult GuiHarness::Start(const QStringList& arguments, bool shiftDown) {
  const StartupResult result = app->InitInstance(arguments, shiftDown);
  ProcessEvents();
  return result;
}

QString GuiHarness::WriteDrawing(const QString& name, fixtures::DrawingFields described) const {
  described.groupScale.fill(100.0);
  described.entities.lines.push_back({10, 10, 400, 300});
  const QString path = QDir(folder_).filePath(name);
  fixtures::WriteBytes(path.toStdString(), fixtures::BuildDrawing(described));
  return path;
}

ModalScript::ModalScript(std::function<void(QDialog&)> act) : act_(std::move(act)) {
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll_.stop();
    ran_ = true;
    act_(*dialog);
  });
  poll_.start();
}

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace tarvo::testing
