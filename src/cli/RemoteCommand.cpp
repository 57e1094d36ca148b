// tarvo-cli remote view FILE | close-all | print-active | draw-property TITLE DOCUMENT | quit
// A client of the application's interface on the session bus: the running
// TARVO does the work, or one the bus starts for it.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileInfo>
#include <iostream>
#include <optional>

#include "cli/CommandOptions.h"
#include "cli/CommandSyntaxes.h"
#include "cli/Commands.h"
#include "cli/PrintableText.h"
#include "cli/UsageText.h"
#include "core/automation/AutomationNames.h"
#include "core/automation/AutomationObjects.h"

namespace tarvo::cli {
namespace {

using namespace automation;

// A call may wait for a dialog the user answers (a message, the printer's
// progress): no timeout a person would notice.
constexpr int kCallTimeoutMs = 24 * 60 * 60 * 1000;
constexpr char kServiceUnknown[] = "org.freedesktop.DBus.Error.ServiceUnknown";

class Remote {
 public:
  explicit Remote(std::string command) : command_(std::move(command)), bus_(QDBusConnection::sessionBus()) {}

  bool Connected() {
    if (bus_.isConnected()) return true;
    std::cerr << "tarvo-cli remote: no session bus: " << PrintableText(bus_.lastError().message().toStdString())
              << "\n";
    return false;
  }

  // The call's results, or nothing after the error was told.
  std::optional<QVariantList> Call(const QString& path, const char* interface, const char* member,
                                   const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(kBusName, path, interface, member);
    call.setArguments(arguments);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return reply.arguments();
    std::cerr << "tarvo-cli remote " << command_ << ": ";
    if (reply.errorName() == QLatin1String(kServiceUnknown))
      std::cerr << "TARVO is not running and could not be started: ";
    std::cerr << PrintableText(reply.errorMessage().toStdString()) << "\n";
    return std::nullopt;
  }

  std::optional<QString> CallForObject(const QString& path, const char* interface, const char* member,
                                       const QVariantList& arguments = {}) {
    const auto results = Call(path, interface, member, arguments);
    if (!results) return std::nullopt;
    return qvariant_cast<QDBusObjectPath>(results->value(0)).path();
  }

  std::optional<QString> Browser() { return CallForObject(kApplicationPath, kApplicationInterface, "Browser"); }

  // The document showing the drawing file, or nothing after saying why.
  std::optional<QString> View(const std::string& file) {
    const QFileInfo info(QString::fromLocal8Bit(file.c_str()));
    // TARVO would say so in a message box, which a script's user may not see.
    if (!info.exists()) {
      std::cerr << "tarvo-cli remote " << command_ << ": No such file: " << info.absoluteFilePath().toStdString()
                << "\n";
      return std::nullopt;
    }
    const auto browser = Browser();
    if (!browser) return std::nullopt;
    const QString path = info.absoluteFilePath();
    const auto document = CallForObject(*browser, kBrowserInterface, "ViewFile", {path});
    if (document && *document == QLatin1String(kNullObjectPath)) {
      std::cerr << "tarvo-cli remote " << command_ << ": " << PrintableText(file)
                << " could not be opened (TARVO said why)\n";
      return std::nullopt;
    }
    return document;
  }

 private:
  std::string command_;
  QDBusConnection bus_;
};

}  // namespace

int RunRemote(const Arguments& args) {
  const auto parse = ParseRemoteOptions(args);
  if (!parse.options) return RefuseArguments(RemoteSyntax(), parse.error);
  const std::string& command = parse.options->command;
  const Arguments& operands = parse.options->operands;

  Remote remote(command);
  if (!remote.Connected()) return 1;
  if (command == "view") {
    const auto document = remote.View(operands[0]);
    if (!document) return 1;
    std::cout << document->toStdString() << "\n";
    return 0;
  }
  if (command == "close-all") {
    const auto browser = remote.Browser();
    return browser && remote.Call(*browser, kBrowserInterface, "CloseAllWindow") ? 0 : 1;
  }
  if (command == "print-active") {
    // The answer names the PDF file written or the queue's job.
    const auto printed = remote.Call(kApplicationPath, kApplicationInterface, "ActiveWindowPrintOut");
    if (!printed) return 1;
    if (!printed->isEmpty()) std::cout << printed->front().toString().toStdString() << "\n";
    return 0;
  }
  if (command == "quit") return remote.Call(kApplicationPath, kApplicationInterface, "Quit") ? 0 : 1;
  // draw-property TITLE DOCUMENT: a document object that remote view printed, or a drawing file to view first.
  const std::string& target = operands[1];
  const auto address = ParseObjectPath(target);
  const bool isDocument = address && address->kind == AutomationKind::Document;
  const auto document = isDocument ? std::optional<QString>(QString::fromStdString(target)) : remote.View(target);
  if (!document) return 1;
  return remote.Call(*document, kDocumentInterface, "DrawProperty", {QString::fromStdString(operands[0])}) ? 0 : 1;
}

}  // namespace tarvo::cli
