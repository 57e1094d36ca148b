#include "gui/automation/AutomationBusObject.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include "core/automation/ArgumentLimits.h"
#include "core/automation/AutomationNames.h"
#include "core/automation/AutomationRouting.h"
#include "gui/automation/AutomationMembers.h"
#include "gui/automation/AutomationServer.h"

namespace tarvo {
namespace {

using namespace automation;

void Refuse(const QDBusConnection& connection, const QDBusMessage& message, const AutomationError& error) {
  connection.send(message.createErrorReply(QString::fromStdString(error.name), QString::fromStdString(error.message)));
}

bool IsIntrospection(const QDBusMessage& message) {
  return message.member() == QLatin1String("Introspect") &&
         (message.interface().isEmpty() || message.interface() == QLatin1String(kIntrospectableInterface)) &&
         message.signature().isEmpty();
}

QVariantMap ReadProperties(const AutomationNode& node, const MemberCall& call) {
  return node.address ? ReadPrintDeviceProperties(call) : ReadApplicationProperties(call);
}

// One property: reading another of the application's would make an object.
QVariant ReadProperty(const AutomationNode& node, const MemberCall& call, const std::string& property) {
  if (!node.address) return ReadApplicationProperty(call, property);
  return ReadPrintDeviceProperties(call).value(QString::fromStdString(property));
}

}  // namespace

AutomationBusObject::AutomationBusObject(AutomationServer& server, QObject* parent)
    : QDBusVirtualObject(parent), server_(server) {}

QString AutomationBusObject::introspect(const QString&) const {
  // Every introspection call is answered by handleMessage.
  return {};
}

bool AutomationBusObject::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  const AutomationNode node = NodeAt(message.path().toStdString(), server_.Objects());
  if (IsIntrospection(message)) {
    if (node.kind == AutomationNode::Kind::Unknown) {
      Refuse(connection, message, UnknownObjectError(message.path().toStdString()));
    } else {
      connection.send(message.createReply(QString::fromStdString(IntrospectionXml(node.interface, node.children))));
    }
    return true;
  }
  if (node.kind == AutomationNode::Kind::Unknown) {
    Refuse(connection, message, UnknownObjectError(message.path().toStdString()));
  } else if (message.interface() == QLatin1String(kPropertiesInterface)) {
    CallProperties(node, message, connection);
  } else {
    CallMember(node, message, connection);
  }
  return true;
}

void AutomationBusObject::CallMember(const AutomationNode& node, const QDBusMessage& message,
                                     const QDBusConnection& connection) {
  const std::string member = message.member().toStdString();
  if (auto error = CheckCall(node, message.interface().toStdString(), member, message.signature().toStdString())) {
    return Refuse(connection, message, *error);
  }
  const QVariantList arguments = message.arguments();
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i].metaType().id() != QMetaType::QString) continue;
    if (auto error = CheckTextArgument(node.interface->name, member, static_cast<std::size_t>(i),
                                       arguments[i].toString().toStdString())) {
      return Refuse(connection, message, *error);
    }
  }
  const ClientName caller = server_.NoteCaller(message.service(), node.address);
  const MemberCall call{server_, caller, node.address, arguments};
  server_.Calls().Answer(connection, message, [call, member] {
    if (!call.address) return RunApplicationMember(call, member);
    // The object may have gone while the call waited for the one before it.
    const AutomationAddress& address = *call.address;
    if (!call.server.Objects().Exists(address))
      return AutomationReply::Failed(UnknownObjectError(ObjectPathOf(address)));
    switch (address.kind) {
      case AutomationKind::Browser:
        return RunBrowserMember(call, member);
      case AutomationKind::Document:
        return RunDocumentMember(call, member);
      case AutomationKind::PrintDevice:
        break;
    }
    return RunPrintDeviceMember(call, member);
  });
}

void AutomationBusObject::CallProperties(const AutomationNode& node, const QDBusMessage& message,
                                         const QDBusConnection& connection) {
  const QString member = message.member();
  const QString signature = message.signature();
  const QVariantList arguments = message.arguments();
  const bool get = member == QLatin1String("Get") && signature == QLatin1String("ss");
  const bool set = member == QLatin1String("Set") && signature == QLatin1String("ssv");
  const bool getAll = member == QLatin1String("GetAll") && signature == QLatin1String("s");
  if (!get && !set && !getAll) {
    return Refuse(connection, message,
                  {kInvalidArgs, "org.freedesktop.DBus.Properties has Get (ss), Set (ssv) and GetAll (s); not " +
                                     member.toStdString() + " (" + signature.toStdString() + ")"});
  }
  const std::string interfaceName = arguments.value(0).toString().toStdString();
  const std::string property = arguments.value(1).toString().toStdString();
  if (getAll) {
    if (auto error = CheckPropertyInterface(node, interfaceName)) return Refuse(connection, message, *error);
  } else {
    const PropertyAccess access = CheckPropertyAccess(node, interfaceName, property, set);
    if (access.error) return Refuse(connection, message, *access.error);
  }
  const ClientName caller = server_.NoteCaller(message.service(), node.address);
  const MemberCall call{server_, caller, node.address, arguments};
  const QVariant value = set ? qvariant_cast<QDBusVariant>(arguments.value(2)).variant() : QVariant();
  server_.Calls().Answer(connection, message, [call, node, property, value, set, getAll] {
    if (node.address && !call.server.Objects().Exists(*node.address)) {
      return AutomationReply::Failed(UnknownObjectError(ObjectPathOf(*node.address)));
    }
    if (set) {
      return node.address ? WritePrintDeviceProperty(call, property, value)
                          : WriteApplicationProperty(call, property, value);
    }
    if (getAll) {
      // A browser or document has no properties.
      const bool any = !node.interface->properties.empty();
      return AutomationReply::Of(any ? ReadProperties(node, call) : QVariantMap());
    }
    return AutomationReply::Of(QVariant::fromValue(QDBusVariant(ReadProperty(node, call, property))));
  });
}

}  // namespace tarvo
