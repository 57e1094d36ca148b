#include "gui/shell/FrameHelp.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/shell/HomePageAddress.h"
#include "core/shell/ShellTexts.h"
#include "gui/shell/ManualWindow.h"

namespace tarvo {

void FrameHelp::OpenHomePage() {
  const auto address = HomePageAddress(settings_);
  if (!address) {
    prompts_.Show(shelltexts::kCannotOpenHomePage, PromptButtons::Ok, PromptIcon::Warning);
    return;
  }
  QDesktopServices::openUrl(QUrl(QString::fromStdString(*address)));
}

void FrameHelp::ShowManual() {
  if (!manual_) manual_ = new ManualWindow(&frame_);
  manual_->show();
  manual_->raise();
  manual_->activateWindow();
}

}  // namespace tarvo
