// The members of com.quorvik.Tarvo.Document.
#include <QDBusObjectPath>

#include "core/automation/AutomationNames.h"
#include "gui/automation/AutomationMembers.h"
#include "gui/automation/AutomationServer.h"

namespace tarvo {

AutomationReply RunDocumentMember(const MemberCall& call, std::string_view member) {
  CJwDoc* document = call.server.DocumentOf(*call.address);
  // The document closed while the call waited for the one before it.
  if (document == nullptr) return AutomationReply::Failed(UnknownObjectError(ObjectPathOf(*call.address)));
  AutomationActions& actions = call.server.Actions();
  if (member == "CloseWindow") {
    actions.CloseWindow(call.server.WindowOf(*document));
    return AutomationReply::Done();
  }
  // DrawProperty: the member has no result of its own.
  actions.DrawProperty(*document, call.arguments.value(0).toString());
  return AutomationReply::Of(QVariant::fromValue(QDBusObjectPath(automation::kNullObjectPath)));
}

}  // namespace tarvo
