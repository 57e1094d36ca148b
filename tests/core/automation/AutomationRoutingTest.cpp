#include <gtest/gtest.h>

#include "core/automation/AutomationNames.h"
#include "core/automation/AutomationRouting.h"

namespace tarvo {
namespace {

using Kind = AutomationNode::Kind;

TEST(AutomationRouting, PathsNameTheApplicationTheObjectsThatExistAndTheirFolders) {
  AutomationObjects objects;
  objects.Make(AutomationKind::Browser, ":1.5");
  objects.Make(AutomationKind::Browser, ":1.5");
  int document = 0;
  objects.ObjectOfDocument(&document, ":1.5");

  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/Application", objects).kind, Kind::Application);
  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/Application", objects).interface->name, "com.quorvik.Tarvo.Application");
  const AutomationNode browser = NodeAt("/com/quorvik/Tarvo/Browser/2", objects);
  EXPECT_EQ(browser.kind, Kind::Object);
  EXPECT_EQ(browser.interface->name, "com.quorvik.Tarvo.Browser");
  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/Document/1", objects).interface->name, "com.quorvik.Tarvo.Document");
  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/Browser/3", objects).kind, Kind::Unknown);
  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/PrintDevice/1", objects).kind, Kind::Unknown);
  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/Elsewhere", objects).kind, Kind::Unknown);

  const AutomationNode root = NodeAt("/com/quorvik/Tarvo", objects);
  EXPECT_EQ(root.kind, Kind::Folder);
  EXPECT_EQ(root.children, (std::vector<std::string>{"Application", "Browser", "Document"}));
  EXPECT_EQ(NodeAt("/com/quorvik/Tarvo/Browser", objects).children, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(NodeAt("/com/quorvik/Tarvo/PrintDevice", objects).children.empty());
}

TEST(AutomationRouting, ACallMustFitTheObjectsInterface) {
  AutomationObjects objects;
  objects.Make(AutomationKind::Browser, ":1.5");
  const AutomationNode browser = NodeAt("/com/quorvik/Tarvo/Browser/1", objects);
  const AutomationNode folder = NodeAt("/com/quorvik/Tarvo", objects);
  const struct {
    const AutomationNode* node;
    const char* interface;
    const char* member;
    const char* signature;
    const char* error;  // null: the call fits
  } cases[] = {
      {&browser, "com.quorvik.Tarvo.Browser", "AddWindow", "s", nullptr},
      {&browser, "com.quorvik.Tarvo.Browser", "ViewFile", "s", nullptr},
      {&browser, "", "CloseAllWindow", "", nullptr},
      {&browser, "com.quorvik.Tarvo.Browser", "ViewFile", "ay", automation::kInvalidArgs},
      {&browser, "com.quorvik.Tarvo.Browser", "CloseAllWindow", "s", automation::kInvalidArgs},
      {&browser, "", "FolderBrowse", "ss", nullptr},  // the interface may be left out
      {&browser, "com.quorvik.Tarvo.Browser", "AddWindow", "", automation::kInvalidArgs},
      {&browser, "com.quorvik.Tarvo.Browser", "AddWindow", "i", automation::kInvalidArgs},
      {&browser, "com.quorvik.Tarvo.Browser", "Quit", "", "org.freedesktop.DBus.Error.UnknownMethod"},
      {&browser, "com.quorvik.Tarvo.Application", "Browser", "", "org.freedesktop.DBus.Error.UnknownInterface"},
      {&folder, "com.quorvik.Tarvo.Browser", "AddWindow", "s", automation::kUnknownObject},
  };
  for (const auto& c : cases) {
    const auto error = CheckCall(*c.node, c.interface, c.member, c.signature);
    if (c.error == nullptr) {
      EXPECT_EQ(error, std::nullopt) << c.member << "(" << c.signature << ")";
    } else {
      ASSERT_TRUE(error) << c.member << "(" << c.signature << ")";
      EXPECT_EQ(error->name, c.error) << error->message;
    }
  }
  EXPECT_EQ(CheckCall(browser, "", "AddWindow", "i")->message,
            "com.quorvik.Tarvo.Browser.AddWindow takes (s), not (i)");
}

TEST(AutomationRouting, APropertyIsAMethodOfTheSameName) {
  AutomationObjects objects;
  objects.Make(AutomationKind::PrintDevice, ":1.5");
  const AutomationNode printer = NodeAt("/com/quorvik/Tarvo/PrintDevice/1", objects);
  const AutomationNode application = NodeAt("/com/quorvik/Tarvo/Application", objects);
  for (const char* member : {"PaperSize", "Orientation", "Quality"}) {
    EXPECT_EQ(CheckCall(printer, "com.quorvik.Tarvo.PrintDevice", member, ""), std::nullopt) << member;
    EXPECT_EQ(printer.interface->Method(member)->out.at(0).type, "n") << member;
  }
  EXPECT_EQ(CheckCall(application, "", "Visible", ""), std::nullopt);
  EXPECT_EQ(application.interface->Method("Visible")->out.at(0).type, "b");
  EXPECT_EQ(CheckCall(application, "", "Visible", "b")->name, automation::kInvalidArgs) << "the method only reads";
  // Methods that do something are no properties.
  for (const char* member : {"Quit", "ActiveWindowPrintOut"}) {
    EXPECT_EQ(CheckPropertyAccess(application, "com.quorvik.Tarvo.Application", member, false).error->name,
              "org.freedesktop.DBus.Error.UnknownProperty");
  }
}

TEST(AutomationRouting, PropertiesExistOnTheirInterfaceAndOnlyWritableOnesAreSet) {
  AutomationObjects objects;
  objects.Make(AutomationKind::PrintDevice, ":1.5");
  const AutomationNode printer = NodeAt("/com/quorvik/Tarvo/PrintDevice/1", objects);
  const AutomationNode application = NodeAt("/com/quorvik/Tarvo/Application", objects);
  EXPECT_EQ(CheckPropertyAccess(printer, "com.quorvik.Tarvo.PrintDevice", "PaperSize", true).property->type, "n");
  EXPECT_EQ(CheckPropertyAccess(application, "com.quorvik.Tarvo.Application", "Visible", true).property->type, "b");
  EXPECT_EQ(CheckPropertyAccess(printer, "com.quorvik.Tarvo.PrintDevice", "Visible", false).error->name,
            "org.freedesktop.DBus.Error.UnknownProperty");
  EXPECT_EQ(CheckPropertyAccess(printer, "com.quorvik.Tarvo.Application", "Visible", false).error->name,
            "org.freedesktop.DBus.Error.UnknownInterface");
  EXPECT_EQ(CheckPropertyInterface(application, "com.quorvik.Tarvo.Application"), std::nullopt);
  // The members that give an object are read-only properties too.
  for (const char* member : {"Browser", "PrintDevice"}) {
    EXPECT_EQ(CheckPropertyAccess(application, "com.quorvik.Tarvo.Application", member, false).property->type, "o");
    EXPECT_EQ(CheckPropertyAccess(application, "com.quorvik.Tarvo.Application", member, true).error->name,
              "org.freedesktop.DBus.Error.PropertyReadOnly");
  }
  EXPECT_TRUE(CheckPropertyInterface(application, ""));
}

TEST(AutomationIntrospection, EveryMemberAndPropertyIsListedWithItsArguments) {
  const std::string xml = IntrospectionXml(&InterfaceOf(AutomationKind::Browser), {"1", "2"});
  EXPECT_NE(xml.find("<interface name=\"com.quorvik.Tarvo.Browser\">"), std::string::npos);
  EXPECT_NE(xml.find("<method name=\"FolderBrowse\">\n"
                     "      <arg name=\"title\" type=\"s\" direction=\"in\"/>\n"
                     "      <arg name=\"start_folder\" type=\"s\" direction=\"in\"/>\n"
                     "      <arg name=\"folder\" type=\"s\" direction=\"out\"/>\n"
                     "    </method>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<interface name=\"org.freedesktop.DBus.Introspectable\">"), std::string::npos);
  EXPECT_NE(xml.find("<interface name=\"org.freedesktop.DBus.Properties\">"), std::string::npos);
  EXPECT_NE(xml.find("<node name=\"2\"/>"), std::string::npos);

  const std::string printer = IntrospectionXml(&InterfaceOf(AutomationKind::PrintDevice), {});
  for (const char* property : {"PaperSize", "Orientation", "Quality"}) {
    EXPECT_NE(printer.find("<property name=\"" + std::string(property) +
                           "\" type=\"n\" access=\"readwrite\">\n"
                           "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" "
                           "value=\"false\"/>\n    </property>"),
              std::string::npos)
        << printer;
  }
  EXPECT_NE(printer.find("<method name=\"SetupDialog\"/>"), std::string::npos);
  EXPECT_NE(printer.find("<method name=\"Quality\">\n      <arg name=\"quality\" type=\"n\" direction=\"out\"/>"),
            std::string::npos);
  const std::string application = IntrospectionXml(&ApplicationInterface(), {});
  EXPECT_NE(application.find("<method name=\"Browser\">"), std::string::npos);
  EXPECT_NE(application.find("<property name=\"Browser\" type=\"o\" access=\"read\">"), std::string::npos);
  const std::string folder = IntrospectionXml(nullptr, {"Application"});
  EXPECT_EQ(folder.find("com.quorvik.Tarvo."), std::string::npos);
}

}  // namespace
}  // namespace tarvo
