/*
 * Fills a button box with the two buttons and connects it to the dialog, which owns the box as its
 * parent; putting it into a layout is left to the caller.
 */
#include "gui/widgets/OkCancelButtons.h"

#include "core/shell/ShellTexts.h"

namespace tarvo {

OkCancelButtons AddOkCancelButtons(QDialog& dialog) {
  OkCancelButtons buttons{new QDialogButtonBox(&dialog), nullptr};
  buttons.ok = buttons.box->addButton(QString::fromUtf8(shelltexts::kOkButton), QDialogButtonBox::AcceptRole);
  buttons.ok->setDefault(true);
  buttons.box->addButton(QString::fromUtf8(shelltexts::kCancelButton), QDialogButtonBox::RejectRole);
  QObject::connect(buttons.box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons.box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace tarvo
