#pragma once
// The "OK" (default) and "ｷｬﾝｾﾙ" buttons of the program's small dialogs,
// accepting and rejecting the dialog.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tarvo {

struct OkCancelButtons {
  QDialogButtonBox* box = nullptr;
  QPushButton* ok = nullptr;
};

OkCancelButtons AddOkCancelButtons(QDialog& dialog);

}  // namespace tarvo
