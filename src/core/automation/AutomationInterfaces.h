#pragma once
// The four interfaces other programs call, as one description each: methods
// with their arguments, and properties. The same description answers
// introspection and checks every call's signature, so the two never differ.
#include <string>
#include <string_view>
#include <vector>

#include "core/automation/AutomationObjects.h"

namespace tarvo {

struct InterfaceArgument {
  std::string_view name;
  std::string_view type;  // a D-Bus type signature
};

struct InterfaceMethod {
  std::string_view name;
  std::vector<InterfaceArgument> in;
  std::vector<InterfaceArgument> out;
  // The concatenated types of the in arguments, as a call carries them.
  std::string InSignature() const;
};

struct InterfaceProperty {
  std::string_view name;
  std::string_view type;
  bool writable = false;
};

struct InterfaceDescription {
  std::string_view name;
  std::vector<InterfaceMethod> methods;
  std::vector<InterfaceProperty> properties;

  const InterfaceMethod* Method(std::string_view member) const;
  const InterfaceProperty* Property(std::string_view property) const;
};

const InterfaceDescription& ApplicationInterface();
const InterfaceDescription& InterfaceOf(AutomationKind kind);

// The introspection data of an object: its own interface (none for a node
// that only holds others), the standard ones of every object, and the names
// of the nodes below it.
std::string IntrospectionXml(const InterfaceDescription* interface, const std::vector<std::string>& children);

}  // namespace tarvo
