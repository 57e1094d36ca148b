#include "gui/install/CInstallerDialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/install/InstallerTexts.h"
#include "gui/widgets/ProgramIcons.h"

namespace tarvo {
namespace {

using namespace installertexts;

constexpr int kIconPixels = 32;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename Widget>
Widget* Named(Widget* widget, int id) {
  widget->setObjectName(QString::number(id));
  return widget;
}

QCheckBox* CheckBox(const char* text, bool checked, int id, QWidget* parent) {
  auto* box = Named(new QCheckBox(Text(text), parent), id);
  box->setChecked(checked);
  return box;
}

}  // namespace

std::optional<QString> PickFolderWithFileDialog(QWidget* parent, const QString& start) {
  const QString folder = QFileDialog::getExistingDirectory(parent, Text(kFolderPickerTitle), start);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

CInstallerDialog::CInstallerDialog(const InstallerChoice& initial, FolderPicker picker, QWidget* parent)
    : QDialog(parent),
      picker_(std::move(picker)),
      desktop_(CheckBox(kDesktop, initial.desktop, 1076, this)),
      startMenu_(CheckBox(kStartMenu, initial.startMenu, 1077, this)),
      sendTo_(CheckBox(kSendTo, initial.sendTo, 1078, this)),
      icons_(Named(new QListWidget(this), 1118)),
      folder_(Named(new QLineEdit(QString::fromStdString(initial.folder), this), 1120)),
      iconIndex_(initial.iconIndex) {
  setObjectName(QStringLiteral("141"));
  setWindowTitle(Text(kDialogTitle));

  auto* shortcuts = new QGroupBox(Text(kShortcutsGroup), this);
  auto* shortcutRow = new QHBoxLayout(shortcuts);
  shortcutRow->addWidget(desktop_);
  shortcutRow->addWidget(startMenu_);
  shortcutRow->addWidget(sendTo_);
  shortcutRow->addStretch();

  icons_->setViewMode(QListView::IconMode);
  icons_->setIconSize(QSize(kIconPixels, kIconPixels));
  icons_->setGridSize(QSize(76, 62));
  icons_->setMovement(QListView::Static);
  icons_->setResizeMode(QListView::Adjust);
  icons_->setWrapping(true);
  icons_->setWordWrap(true);
  icons_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int i = 0; i < kInstallerIconCount; ++i) {
    QIcon icon;
    for (const int size : {kIconPixels, kIconPixels * 2}) icon.addPixmap(QPixmap::fromImage(ProgramIcon(i, size)));
    icons_->addItem(new QListWidgetItem(icon, Text(kIconLabels[i])));
  }
  icons_->setCurrentRow(-1, QItemSelectionModel::Clear);  // no item selected at first
  icons_->setMinimumSize(7 * 76 + 30, 2 * 62 + 12);       // seven icons a row, two rows at least
  // Whichever item the list reports as changed becomes the chosen icon.
  connect(icons_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) iconIndex_ = row;
  });

  auto* browse = Named(new QPushButton(Text(kBrowse), this), 1119);
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, &CInstallerDialog::Browse);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  folderRow->addWidget(browse);

  auto* ok = Named(new QPushButton(Text(kOk), this), 1);
  auto* cancel = Named(new QPushButton(Text(kCancel), this), 2);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(ok);
  buttonRow->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(shortcuts);
  layout->addWidget(new QLabel(Text(kChooseIcon), this));
  layout->addWidget(icons_, 1);
  layout->addWidget(new QLabel(Text(kFolderLabel), this));
  layout->addLayout(folderRow);
  layout->addLayout(buttonRow);
}

InstallerChoice CInstallerDialog::Choice() const {
  return {desktop_->isChecked(), startMenu_->isChecked(), sendTo_->isChecked(), iconIndex_,
          folder_->text().toStdString()};
}

void CInstallerDialog::Browse() {
  // A cancelled picker leaves the folder as it was.
  const std::optional<QString> chosen = picker_(this, folder_->text());
  if (!chosen) return;
  folder_->setText(QString::fromStdString(FolderWithProgramName(chosen->toStdString())));
}

}  // namespace tarvo
