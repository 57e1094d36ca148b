#pragma once
// Everything below /com/quorvik/Tarvo as one object of the bus library: the
// path says which object is called (AutomationRouting), the call is checked
// against that object's interface, its caller noted, and its work handed to
// AutomationCalls. Introspection and the standard properties interface are
// answered here from the interface descriptions, so that every access knows
// its caller and may be refused with a reason.
#include <QDBusVirtualObject>

namespace tarvo {

class AutomationServer;
struct AutomationNode;

class AutomationBusObject : public QDBusVirtualObject {
  Q_OBJECT
 public:
  explicit AutomationBusObject(AutomationServer& server, QObject* parent = nullptr);

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  void CallProperties(const AutomationNode& node, const QDBusMessage& message, const QDBusConnection& connection);
  void CallMember(const AutomationNode& node, const QDBusMessage& message, const QDBusConnection& connection);

  AutomationServer& server_;
};

}  // namespace tarvo
