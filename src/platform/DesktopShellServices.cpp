#include "platform/DesktopShellServices.h"

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "platform/DefaultApplication.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {

CreatedFile DesktopShellServices::CreateTemporaryFile(std::string_view prefix, std::string_view suffix,
                                                      std::span<const std::uint8_t> bytes) {
  return WriteNewUniqueFile(QFile::encodeName(QDir::tempPath()).toStdString(), prefix, suffix, bytes);
}

AssociatedOpen DesktopShellServices::OpenWithAssociatedProgram(const std::string& path) {
  return OpenWithDefaultApplication(path);
}

bool DesktopShellServices::DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace tarvo
