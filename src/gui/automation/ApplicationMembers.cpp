// The members of com.quorvik.Tarvo.Application.
#include <QDBusObjectPath>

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
  if (member == "Browser") {
    return AutomationReply::Of(QVariant::fromValue(server.MakeObject(AutomationKind::Browser, call.caller)));
  }
  if (member == "PrintDevice") {
    return AutomationReply::Of(QVariant::fromValue(server.MakeObject(AutomationKind::PrintDevice, call.caller)));
  }
  if (member == "Quit") {
    server.Actions().Quit();
    return AutomationReply::Done();
  }
  // ActiveWindowPrintOut
  QString printed;
  if (auto error = server.Actions().PrintActiveWindow(printed)) return AutomationReply::Failed(*error);
  return AutomationReply::Of(printed);
}

QVariantMap ReadApplicationProperties(const MemberCall& call) {
  return {{QStringLiteral("Visible"), call.server.Actions().MainWindowShown()}};
}

AutomationReply WriteApplicationProperty(const MemberCall& call, std::string_view property, const QVariant& value) {
  if (value.typeId() != QMetaType::Bool) return WrongType(property, "b (boolean)");
  call.server.Actions().ShowMainWindow(value.toBool());
  return AutomationReply::Done();
}

}  // namespace tarvo
