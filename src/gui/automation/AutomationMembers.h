#pragma once
// The work of each member, by interface: the arguments of a call that fits
// its interface (AutomationRouting checked the signature) go to the
// application through AutomationActions, and come back as the answer.
#include <QVariant>
#include <optional>
#include <string_view>

#include "core/automation/AutomationObjects.h"
#include "gui/automation/AutomationReply.h"

namespace tarvo {

class AutomationServer;

struct MemberCall {
  AutomationServer& server;
  ClientName caller;
  std::optional<AutomationAddress> address;  // none for the application object
  QVariantList arguments;
};

AutomationReply RunApplicationMember(const MemberCall& call, std::string_view member);
AutomationReply RunBrowserMember(const MemberCall& call, std::string_view member);
AutomationReply RunDocumentMember(const MemberCall& call, std::string_view member);
AutomationReply RunPrintDeviceMember(const MemberCall& call, std::string_view member);

// The application's properties (Visible, and Browser and PrintDevice, which
// make an object as their methods do) and the printer objects' fields: one
// read, all of an object's read at once (one look at the printer), or one written.
QVariant ReadApplicationProperty(const MemberCall& call, std::string_view property);
QVariantMap ReadApplicationProperties(const MemberCall& call);
AutomationReply WriteApplicationProperty(const MemberCall& call, std::string_view property, const QVariant& value);
QVariantMap ReadPrintDeviceProperties(const MemberCall& call);
AutomationReply WritePrintDeviceProperty(const MemberCall& call, std::string_view property, const QVariant& value);

}  // namespace tarvo
