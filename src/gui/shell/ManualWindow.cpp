#include "gui/shell/ManualWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/shell/ManualPage.h"
#include "core/shell/ShellTexts.h"
#include "gui/TarvoManual.h"

namespace tarvo {

ManualWindow::ManualWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ManualWindow"));
  setWindowTitle(QString::fromUtf8(shelltexts::kManualTitle));
  auto* text = new QTextBrowser(this);
  text->setHtml(QString::fromStdString(ManualPageHtml(kTarvoManual)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QString::fromUtf8(shelltexts::kCloseButton));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  resize(720, 640);
}

}  // namespace tarvo
