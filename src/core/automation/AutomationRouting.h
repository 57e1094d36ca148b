#pragma once
// Which object a path on the bus names, and whether a call fits it: the
// member must be one of the object's interface with the signature the
// interface gives it, a property must exist (and be writable to be set).
// Every refusal names what was wrong, for the person who wrote the caller.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/automation/AutomationErrors.h"
#include "core/automation/AutomationInterfaces.h"
#include "core/automation/AutomationObjects.h"

namespace tarvo {

struct AutomationNode {
  enum class Kind {
    Application,
    Object,  // a browser, document or printer object that exists
    Folder,  // the root or a kind's folder: nodes below it, no interface
    Unknown,
  } kind = Kind::Unknown;
  std::optional<AutomationAddress> address;         // with Object
  const InterfaceDescription* interface = nullptr;  // with Application and Object
  std::vector<std::string> children;                // the names of the nodes below
};

AutomationNode NodeAt(std::string_view path, const AutomationObjects& objects);

// A call of member with signature on the object's interface; interfaceName
// may be empty (a call may leave it out).
std::optional<AutomationError> CheckCall(const AutomationNode& node, std::string_view interfaceName,
                                         std::string_view member, std::string_view signature);

// A property read or write through the standard properties interface.
struct PropertyAccess {
  const InterfaceProperty* property = nullptr;  // set when there is no error
  std::optional<AutomationError> error;
};
PropertyAccess CheckPropertyAccess(const AutomationNode& node, std::string_view interfaceName,
                                   std::string_view property, bool write);
// GetAll: the interface named must be the object's own.
std::optional<AutomationError> CheckPropertyInterface(const AutomationNode& node, std::string_view interfaceName);

}  // namespace tarvo
