#pragma once
// The application on the session bus: the objects below /com/quorvik/Tarvo,
// the bus name com.quorvik.Tarvo, and the application lock over the objects
// clients make. Every drawing window is followed from its opening, so that a
// document's object goes with its window and no call looks through the
// windows. Clients are watched; when one leaves, its objects are
// released, and after the release delay of the settings those that no client
// took up again are removed, and an automation start that nobody holds any
// more ends (AutomationSession decides).
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <unordered_map>

#include "core/automation/AutomationSession.h"
#include "gui/automation/AutomationActions.h"
#include "gui/automation/AutomationBusObject.h"
#include "gui/automation/AutomationCalls.h"

namespace tarvo {

class CJwDoc;
class CTARVOApp;

class AutomationServer : public QObject {
  Q_OBJECT
 public:
  explicit AutomationServer(CTARVOApp& app);
  ~AutomationServer() override;

  // Puts the objects on the session bus and takes the bus name. False, with
  // the reason, when there is no session bus or another program owns the
  // name; then nothing of the application is on the bus.
  bool Start(QString* problem);

  AutomationCalls& Calls() { return calls_; }
  AutomationActions& Actions() { return actions_; }
  const AutomationObjects& Objects() const { return session_.Objects(); }

  // A call or property access arrived: its caller (a unique bus name) holds
  // the application and the object called. Returns the caller.
  ClientName NoteCaller(const QString& service, const std::optional<AutomationAddress>& address);
  // A new browser or printer object held by client.
  QDBusObjectPath MakeObject(AutomationKind kind, const ClientName& client);
  // The object of an open document, held by client; the null object for none.
  QDBusObjectPath ObjectOfDocument(CJwDoc* document, const ClientName& client);
  // The document of a document object, while it is open.
  CJwDoc* DocumentOf(const AutomationAddress& address) const;
  // The window that shows the document, or null; the same time however many
  // windows are open.
  QMdiSubWindow* WindowOf(const CJwDoc& document) const;
  // Null while another window may be opened for a client; otherwise the
  // error its call answers.
  std::optional<AutomationError> CheckRoomForWindow() const;

 private:
  // The window shows the document from now on; its document object goes
  // with it.
  void FollowWindow(CJwDoc* document, QMdiSubWindow* window);
  void OnClientLeft(const QString& client);
  void ScheduleExpiry(std::uint64_t generation);
  void Expire(std::uint64_t generation);

  CTARVOApp& app_;
  QDBusConnection connection_;
  AutomationSession session_;
  AutomationCalls calls_;
  AutomationActions actions_;
  AutomationBusObject busObject_;
  QDBusServiceWatcher watcher_;
  std::unordered_map<const CJwDoc*, QMdiSubWindow*> windows_;
  int releaseMilliseconds_;
  int mostWindows_;
  bool serving_ = false;
};

}  // namespace tarvo
