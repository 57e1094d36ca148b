#include "core/automation/AutomationInterfaces.h"

#include "core/automation/AutomationNames.h"

namespace tarvo {
namespace {

using namespace automation;

// What every object answers besides its own interface.
constexpr char kStandardInterfaces[] =
    "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
    "    <method name=\"Introspect\">\n"
    "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
    "    </method>\n"
    "  </interface>\n"
    "  <interface name=\"org.freedesktop.DBus.Properties\">\n"
    "    <method name=\"Get\">\n"
    "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"value\" type=\"v\" direction=\"out\"/>\n"
    "    </method>\n"
    "    <method name=\"Set\">\n"
    "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"value\" type=\"v\" direction=\"in\"/>\n"
    "    </method>\n"
    "    <method name=\"GetAll\">\n"
    "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
    "      <arg name=\"properties\" type=\"a{sv}\" direction=\"out\"/>\n"
    "    </method>\n"
    "  </interface>\n"
    "  <interface name=\"org.freedesktop.DBus.Peer\">\n"
    "    <method name=\"Ping\"/>\n"
    "    <method name=\"GetMachineId\">\n"
    "      <arg name=\"machine_uuid\" type=\"s\" direction=\"out\"/>\n"
    "    </method>\n"
    "  </interface>\n";

// A member without parameters that gives a value is both a method and a
// property of that name, so that a caller may call it or read it.
const InterfaceDescription kApplication{kApplicationInterface,
                                        {{"Visible", {}, {{"visible", "b"}}},
                                         {"Browser", {}, {{"browser", "o"}}},
                                         {"Quit", {}, {}},
                                         {"PrintDevice", {}, {{"print_device", "o"}}},
                                         {"ActiveWindowPrintOut", {}, {}}},
                                        {{"Visible", "b", true}, {"Browser", "o"}, {"PrintDevice", "o"}}};

const InterfaceDescription kBrowser{kBrowserInterface,
                                    {{"ViewFile", {{"path", "s"}}, {{"document", "o"}}},
                                     {"CloseAllWindow", {}, {}},
                                     {"AddWindow", {{"type", "s"}}, {{"document", "o"}}},
                                     {"FolderBrowse", {{"title", "s"}, {"start_folder", "s"}}, {{"folder", "s"}}}},
                                    {}};

const InterfaceDescription kDocument{
    kDocumentInterface, {{"CloseWindow", {}, {}}, {"DrawProperty", {{"title", "s"}}, {{"none", "o"}}}}, {}};

const InterfaceDescription kPrintDevice{kPrintDeviceInterface,
                                        {{"PaperSize", {}, {{"paper_size", "n"}}},
                                         {"Orientation", {}, {{"orientation", "n"}}},
                                         {"Quality", {}, {{"quality", "n"}}},
                                         {"SetupDialog", {}, {}}},
                                        {{"PaperSize", "n", true}, {"Orientation", "n", true}, {"Quality", "n", true}}};

void AppendArguments(std::string& xml, const std::vector<InterfaceArgument>& arguments, const char* direction) {
  for (const InterfaceArgument& argument : arguments) {
    xml += "      <arg name=\"" + std::string(argument.name) + "\" type=\"" + std::string(argument.type) +
           "\" direction=\"" + direction + "\"/>\n";
  }
}

void AppendInterface(std::string& xml, const InterfaceDescription& interface) {
  xml += "  <interface name=\"" + std::string(interface.name) + "\">\n";
  for (const InterfaceMethod& method : interface.methods) {
    if (method.in.empty() && method.out.empty()) {
      xml += "    <method name=\"" + std::string(method.name) + "\"/>\n";
      continue;
    }
    xml += "    <method name=\"" + std::string(method.name) + "\">\n";
    AppendArguments(xml, method.in, "in");
    AppendArguments(xml, method.out, "out");
    xml += "    </method>\n";
  }
  // No property signals a change (Browser and PrintDevice give a new object
  // on every read): a client must not keep a value it read.
  for (const InterfaceProperty& property : interface.properties) {
    xml += "    <property name=\"" + std::string(property.name) + "\" type=\"" + std::string(property.type) +
           "\" access=\"" + (property.writable ? "readwrite" : "read") +
           "\">\n"
           "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" value=\"false\"/>\n"
           "    </property>\n";
  }
  xml += "  </interface>\n";
}

}  // namespace

std::string InterfaceMethod::InSignature() const {
  std::string signature;
  for (const InterfaceArgument& argument : in) signature += argument.type;
  return signature;
}

const InterfaceMethod* InterfaceDescription::Method(std::string_view member) const {
  for (const InterfaceMethod& method : methods) {
    if (method.name == member) return &method;
  }
  return nullptr;
}

const InterfaceProperty* InterfaceDescription::Property(std::string_view property) const {
  for (const InterfaceProperty& p : properties) {
    if (p.name == property) return &p;
  }
  return nullptr;
}

const InterfaceDescription& ApplicationInterface() { return kApplication; }

const InterfaceDescription& InterfaceOf(AutomationKind kind) {
  switch (kind) {
    case AutomationKind::Browser:
      return kBrowser;
    case AutomationKind::Document:
      return kDocument;
    case AutomationKind::PrintDevice:
      break;
  }
  return kPrintDevice;
}

std::string IntrospectionXml(const InterfaceDescription* interface, const std::vector<std::string>& children) {
  std::string xml =
      "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
      "<node>\n";
  if (interface != nullptr) AppendInterface(xml, *interface);
  xml += kStandardInterfaces;
  for (const std::string& child : children) xml += "  <node name=\"" + child + "\"/>\n";
  xml += "</node>\n";
  return xml;
}

}  // namespace tarvo
