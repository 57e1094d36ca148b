#include "platform/DesktopOpen.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/browser/FileUri.h"

namespace tarvo {

bool OpenWithDesktop(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(FileUri(path))));
}

}  // namespace tarvo
