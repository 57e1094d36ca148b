// The members of com.quorvik.Tarvo.Application.
#include <QDBusObjectPath>

#include "core/automation/AutomationInterfaces.h"
#include "gui/automation/AutomationMembers.h"
#include "gui/automation/AutomationServer.h"

namespace tarvo {
namespace {

AutomationReply WrongType(std::string_view property, const char* type) {
  return AutomationReply::Failed({automation::kInvalidArgs, std::string(property) + " takes a value of type " + type});
}

}  // namespace

AutomationReply RunApplicationMember(const MemberCall& call, std::string_view member) {
  AutomationServer& server = call.server;
  if (member == "Visible" || member == "Browser" || member == "PrintDevice") {
    return AutomationReply::Of(ReadApplicationProperty(call, member));
  }
  if (member == "Quit") {
    server.Actions().Quit();
    return AutomationReply::Done();
  }
  // ActiveWindowPrintOut
  if (auto error = server.Actions().PrintActiveWindow()) return AutomationReply::Failed(*error);
  return AutomationReply::Done();
}

QVariant ReadApplicationProperty(const MemberCall& call, std::string_view property) {
  AutomationServer& server = call.server;
  if (property == "Browser") return QVariant::fromValue(server.MakeObject(AutomationKind::Browser, call.caller));
  if (property == "PrintDevice") {
    return QVariant::fromValue(server.MakeObject(AutomationKind::PrintDevice, call.caller));
  }
  return server.Actions().MainWindowShown();  // Visible
}

QVariantMap ReadApplicationProperties(const MemberCall& call) {
  QVariantMap values;
  for (const InterfaceProperty& property : ApplicationInterface().properties) {
    values.insert(QString::fromUtf8(property.name.data(), static_cast<int>(property.name.size())),
                  ReadApplicationProperty(call, property.name));
  }
  return values;
}

AutomationReply WriteApplicationProperty(const MemberCall& call, std::string_view property, const QVariant& value) {
  if (value.typeId() != QMetaType::Bool) return WrongType(property, "b (boolean)");
  call.server.Actions().ShowMainWindow(value.toBool());
  return AutomationReply::Done();
}

}  // namespace tarvo
