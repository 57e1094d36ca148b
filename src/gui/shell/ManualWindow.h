#pragma once
// The manual page of the program (its mouse and keys included) in a window
// of its own, the same text "man tarvo" shows, for a desktop that has no
// viewer of manual pages.
#include <QDialog>

namespace tarvo {

class ManualWindow final : public QDialog {
  Q_OBJECT

 public:
  explicit ManualWindow(QWidget* parent);
};

}  // namespace tarvo
