// The members of com.quorvik.Tarvo.Browser.
#include <QDBusObjectPath>
#include <QFile>
#include <filesystem>

#include "gui/automation/AutomationMembers.h"
#include "gui/automation/AutomationServer.h"

namespace tarvo {
namespace {

// What the file system says of a path a caller gave. A path whose state
// cannot be learnt (a folder on the way that may not be searched) goes on to
// the open, which tells the user why it fails.
PathKind KindOfPath(const QString& path) {
  std::error_code error;
  const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), error);
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
      return PathKind::Missing;
    case std::filesystem::file_type::regular:
      return PathKind::RegularFile;
    case std::filesystem::file_type::directory:
      return PathKind::Folder;
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::unknown:
      return PathKind::RegularFile;
    default:
      return PathKind::Other;
  }
}

AutomationReply DocumentReply(const MemberCall& call, CJwDoc* document) {
  return AutomationReply::Of(QVariant::fromValue(call.server.ObjectOfDocument(document, call.caller)));
}

}  // namespace

AutomationReply RunBrowserMember(const MemberCall& call, std::string_view member) {
  AutomationActions& actions = call.server.Actions();
  if (member == "ViewFile") {
    const QString path = call.arguments.value(0).toString();
    if (auto error = CheckViewFilePath(path.toStdString(), KindOfPath(path))) return AutomationReply::Failed(*error);
    if (auto error = call.server.CheckRoomForWindow()) return AutomationReply::Failed(*error);
    return DocumentReply(call, actions.ViewFile(path));
  }
  if (member == "CloseAllWindow") {
    actions.CloseAllWindow();
    return AutomationReply::Done();
  }
  if (member == "AddWindow") {
    if (auto error = call.server.CheckRoomForWindow()) return AutomationReply::Failed(*error);
    return DocumentReply(call, actions.AddWindow(call.arguments.value(0).toString()));
  }
  // FolderBrowse
  return AutomationReply::Of(
      actions.FolderBrowse(call.arguments.value(0).toString(), call.arguments.value(1).toString()));
}

}  // namespace tarvo
