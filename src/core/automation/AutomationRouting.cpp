#include "core/automation/AutomationRouting.h"

#include "core/automation/AutomationNames.h"

namespace tarvo {
namespace {

using namespace automation;

constexpr AutomationKind kKinds[] = {AutomationKind::Browser, AutomationKind::Document, AutomationKind::PrintDevice};

constexpr char kUnknownMethod[] = "org.freedesktop.DBus.Error.UnknownMethod";
constexpr char kUnknownInterface[] = "org.freedesktop.DBus.Error.UnknownInterface";
constexpr char kUnknownProperty[] = "org.freedesktop.DBus.Error.UnknownProperty";
constexpr char kPropertyReadOnly[] = "org.freedesktop.DBus.Error.PropertyReadOnly";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

AutomationNode NodeAt(std::string_view path, const AutomationObjects& objects) {
  AutomationNode node;
  if (path == kApplicationPath) {
    node.kind = AutomationNode::Kind::Application;
    node.interface = &ApplicationInterface();
    return node;
  }
  if (path == kRootPath) {
    node.kind = AutomationNode::Kind::Folder;
    node.children.push_back("Application");
    for (const AutomationKind kind : kKinds) {
      if (!objects.NumbersOf(kind).empty()) node.children.emplace_back(FolderNameOf(kind));
    }
    return node;
  }
  for (const AutomationKind kind : kKinds) {
    if (path != FolderPathOf(kind)) continue;
    node.kind = AutomationNode::Kind::Folder;
    for (const std::uint64_t number : objects.NumbersOf(kind)) node.children.push_back(std::to_string(number));
    return node;
  }
  if (const auto address = ParseObjectPath(path); address && objects.Exists(*address)) {
    node.kind = AutomationNode::Kind::Object;
    node.address = address;
    node.interface = &InterfaceOf(address->kind);
  }
  return node;
}

std::optional<AutomationError> CheckCall(const AutomationNode& node, std::string_view interfaceName,
                                         std::string_view member, std::string_view signature) {
  if (node.interface == nullptr) return AutomationError{kUnknownObject, "There is no object here to call"};
  const InterfaceDescription& interface = *node.interface;
  if (!interfaceName.empty() && interfaceName != interface.name) {
    return AutomationError{kUnknownInterface, "This object has no interface " + Quoted(interfaceName) +
                                                  "; its interface is " + Quoted(interface.name)};
  }
  const InterfaceMethod* method = interface.Method(member);
  if (method == nullptr) {
    return AutomationError{kUnknownMethod, std::string(interface.name) + " has no method " + Quoted(member)};
  }
  if (signature != method->InSignature()) {
    return AutomationError{kInvalidArgs, std::string(interface.name) + "." + std::string(member) + " takes (" +
                                             method->InSignature() + "), not (" + std::string(signature) + ")"};
  }
  return std::nullopt;
}

std::optional<AutomationError> CheckPropertyInterface(const AutomationNode& node, std::string_view interfaceName) {
  if (node.interface == nullptr) return AutomationError{kUnknownObject, "There is no object here"};
  if (interfaceName != node.interface->name) {
    return AutomationError{kUnknownInterface, "This object has no interface " + Quoted(interfaceName) +
                                                  "; its interface is " + Quoted(node.interface->name)};
  }
  return std::nullopt;
}

PropertyAccess CheckPropertyAccess(const AutomationNode& node, std::string_view interfaceName,
                                   std::string_view property, bool write) {
  if (auto error = CheckPropertyInterface(node, interfaceName)) return {nullptr, std::move(error)};
  const InterfaceProperty* found = node.interface->Property(property);
  if (found == nullptr) {
    return {nullptr, AutomationError{kUnknownProperty,
                                     std::string(node.interface->name) + " has no property " + Quoted(property)}};
  }
  if (write && !found->writable) {
    return {nullptr, AutomationError{kPropertyReadOnly, Quoted(property) + " can only be read"}};
  }
  return {found, std::nullopt};
}

}  // namespace tarvo
