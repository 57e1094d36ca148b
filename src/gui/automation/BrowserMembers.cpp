// The members of com.quorvik.Tarvo.Browser.
#include <QDBusObjectPath>

#include "gui/automation/AutomationMembers.h"
#include "gui/automation/AutomationServer.h"

namespace tarvo {

AutomationReply RunBrowserMember(const MemberCall& call, std::string_view member) {
  AutomationServer& server = call.server;
  AutomationActions& actions = server.Actions();
  if (member == "AddWindow") {
    CJwDoc* document = actions.AddWindow(call.arguments.value(0).toString());
    return AutomationReply::Of(QVariant::fromValue(server.ObjectOfDocument(document, call.caller)));
  }
  // FolderBrowse
  return AutomationReply::Of(
      actions.FolderBrowse(call.arguments.value(0).toString(), call.arguments.value(1).toString()));
}

}  // namespace tarvo
