#include "gui/automation/AutomationServer.h"

#include <QDBusConnectionInterface>
#include <QMdiSubWindow>
#include <QTimer>

#include "core/automation/AutomationNames.h"
#include "core/automation/WindowLimit.h"
#include "gui/shell/CMainFrame.h"
#include "gui/shell/CTARVOApp.h"
#include "gui/views/DrawingWindowFactory.h"

namespace tarvo {

AutomationServer::AutomationServer(CTARVOApp& app)
    : app_(app),
      connection_(QDBusConnection::sessionBus()),
      session_(app.State().runAutomated),
      actions_(app),
      busObject_(*this),
      releaseMilliseconds_(ReleaseSeconds(app.Settings()) * 1000),
      mostWindows_(MostWindows(app.Settings())) {
  watcher_.setConnection(connection_);
  watcher_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
  connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &AutomationServer::OnClientLeft);
  connect(&app, &CTARVOApp::DrawingWindowShown, this, &AutomationServer::FollowWindow);
  // The windows the start-up opened.
  if (CMainFrame* frame = app.MainFrame()) {
    for (QMdiSubWindow* window : frame->MdiArea().subWindowList()) {
      if (CJwDoc* document = DocumentOfWindow(window)) FollowWindow(document, window);
    }
  }
}

AutomationServer::~AutomationServer() {
  if (!serving_) return;
  connection_.unregisterService(automation::kBusName);
  connection_.unregisterObject(automation::kRootPath, QDBusConnection::UnregisterTree);
}

bool AutomationServer::Start(QString* problem) {
  if (!connection_.isConnected()) {
    *problem = QStringLiteral("no session bus: ") + connection_.lastError().message();
    return false;
  }
  // The objects first: a client started by activation calls as soon as the name is there.
  if (!connection_.registerVirtualObject(automation::kRootPath, &busObject_, QDBusConnection::SubPath)) {
    *problem = QStringLiteral("the objects below %1 could not be put on the bus").arg(automation::kRootPath);
    return false;
  }
  const auto taken = connection_.interface()->registerService(
      automation::kBusName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
  if (!taken.isValid() || taken.value() != QDBusConnectionInterface::ServiceRegistered) {
    connection_.unregisterObject(automation::kRootPath, QDBusConnection::UnregisterTree);
    *problem = QStringLiteral("the bus name %1 is owned by another program").arg(automation::kBusName);
    return false;
  }
  serving_ = true;
  ScheduleExpiry(session_.Started());
  return true;
}

ClientName AutomationServer::NoteCaller(const QString& service, const std::optional<AutomationAddress>& address) {
  const ClientName client = service.toStdString();
  if (session_.NoteCaller(client)) {
    watcher_.addWatchedService(service);
    // A caller that did not wait for its answer may be gone already.
    if (!connection_.interface()->isServiceRegistered(service).value()) {
      QTimer::singleShot(0, this, [this, service] { OnClientLeft(service); });
    }
  }
  if (address) session_.Objects().Use(*address, client);
  return client;
}

QDBusObjectPath AutomationServer::MakeObject(AutomationKind kind, const ClientName& client) {
  return QDBusObjectPath(QString::fromStdString(ObjectPathOf(session_.Objects().Make(kind, client))));
}

QDBusObjectPath AutomationServer::ObjectOfDocument(CJwDoc* document, const ClientName& client) {
  // A document without a window of the area (the in-place frame's) gets no
  // object: nothing would remove it when the document goes.
  if (document == nullptr || WindowOf(*document) == nullptr) return QDBusObjectPath(automation::kNullObjectPath);
  return QDBusObjectPath(QString::fromStdString(ObjectPathOf(session_.Objects().ObjectOfDocument(document, client))));
}

CJwDoc* AutomationServer::DocumentOf(const AutomationAddress& address) const {
  // The key is the document itself, as ObjectOfDocument gave it.
  return static_cast<CJwDoc*>(const_cast<void*>(session_.Objects().DocumentOf(address)));
}

QMdiSubWindow* AutomationServer::WindowOf(const CJwDoc& document) const {
  const auto found = windows_.find(&document);
  return found != windows_.end() ? found->second : nullptr;
}

std::optional<AutomationError> AutomationServer::CheckRoomForWindow() const {
  return tarvo::CheckRoomForWindow(static_cast<int>(windows_.size()), mostWindows_);
}

void AutomationServer::FollowWindow(CJwDoc* document, QMdiSubWindow* window) {
  windows_[document] = window;
  // The window owns the document: the document goes with it, and its object too.
  connect(window, &QObject::destroyed, this, [this, document] {
    windows_.erase(document);
    session_.Objects().DocumentClosed(document);
  });
}

void AutomationServer::OnClientLeft(const QString& client) {
  watcher_.removeWatchedService(client);
  if (const std::uint64_t generation = session_.ClientLeft(client.toStdString())) ScheduleExpiry(generation);
}

void AutomationServer::ScheduleExpiry(std::uint64_t generation) {
  QTimer::singleShot(releaseMilliseconds_, this, [this, generation] { Expire(generation); });
}

void AutomationServer::Expire(std::uint64_t generation) {
  switch (session_.Expire(generation, actions_.MainWindowShown()).outcome) {
    case IdleOutcome::EndApplication:
      actions_.Quit();
      break;
    case IdleOutcome::ShowMainWindow:
      actions_.ShowMainWindow(true);
      break;
    case IdleOutcome::KeepRunning:
      break;
  }
}

}  // namespace tarvo
