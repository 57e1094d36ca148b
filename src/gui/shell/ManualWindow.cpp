#include "gui/shell/ManualWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/shell/ManualPage.h"
#include "gui/TarvoManual.h"

namespace tarvo {

ManualWindow::ManualWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ManualWindow"));
  setWindowTitle(QStringLiteral("TARVO の使い方"));
  auto* text = new QTextBrowser(this);
  text->setHtml(QString::fromStdString(ManualPageHtml(kTarvoManual)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
  resize(720, 640);
}

}  // namespace tarvo
