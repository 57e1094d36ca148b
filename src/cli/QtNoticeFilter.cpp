#include "cli/QtNoticeFilter.h"

#include <QString>
#include <QtGlobal>

namespace tarvo::cli {
namespace {

QtMessageHandler previousHandler = nullptr;

void FilterNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  previousHandler(type, context, message);
}

}  // namespace

void InstallQtNoticeFilter() { previousHandler = qInstallMessageHandler(FilterNotice); }

}  // namespace tarvo::cli
