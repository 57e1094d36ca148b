#pragma once
// The installer's dialog: the three shortcuts, the fourteen icons to choose
// from, the installation folder with its folder button, OK and Cancel. Each
// control carries its numeric id as object name.
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "core/install/InstallerChoice.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace tarvo {

// The folder picker the folder button opens, from a start folder; nothing
// when the user cancels it.
using FolderPicker = std::function<std::optional<QString>(QWidget* parent, const QString& start)>;

// The system's folder picker (QFileDialog::getExistingDirectory).
std::optional<QString> PickFolderWithFileDialog(QWidget* parent, const QString& start);

class CInstallerDialog : public QDialog {
  Q_OBJECT
 public:
  CInstallerDialog(const InstallerChoice& initial, FolderPicker picker, QWidget* parent = nullptr);

  // The values as they stand: check boxes, chosen icon, folder text.
  InstallerChoice Choice() const;

 private:
  void Browse();

  FolderPicker picker_;
  QCheckBox* desktop_;
  QCheckBox* startMenu_;
  QCheckBox* sendTo_;
  QListWidget* icons_;
  QLineEdit* folder_;
  int iconIndex_;
};

}  // namespace tarvo
