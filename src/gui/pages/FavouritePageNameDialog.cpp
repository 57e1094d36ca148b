#include "gui/pages/FavouritePageNameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/pages/PageDialogTexts.h"
#include "gui/widgets/OkCancelButtons.h"
#include "gui/widgets/TitleComboBox.h"

namespace tarvo {

FavouritePageNameDialog::FavouritePageNameDialog(const QString& preset, QStringList setNames, QWidget* parent)
    : QDialog(parent), setNames_(std::move(setNames)), box_(new TitleComboBox(this)) {
  using namespace pagedialogs;
  setWindowTitle(QString::fromUtf8(kAddFavouriteTitle));
  setNames_.sort();
  box_->setObjectName(QString::number(kNameField));
  box_->setEditable(true);
  box_->setInsertPolicy(QComboBox::NoInsert);
  box_->setMinimumWidth(260);
  box_->setEditText(preset);
  auto* label = new QLabel(QString::fromUtf8(kNameLabel), this);
  label->setBuddy(box_);

  const OkCancelButtons buttons = AddOkCancelButtons(*this);
  ok_ = buttons.ok;
  connect(box_, &TitleComboBox::PopupAboutToShow, this, &FavouritePageNameDialog::FillList);
  connect(box_, &QComboBox::editTextChanged, this, &FavouritePageNameDialog::EnableOk);
  connect(box_, &QComboBox::activated, this, &FavouritePageNameDialog::EnableOk);

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(box_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8(kAddFavouriteIntro), this));
  layout->addLayout(row);
  layout->addWidget(buttons.box);
  EnableOk();
}

QString FavouritePageNameDialog::Name() const { return box_->currentText(); }

void FavouritePageNameDialog::FillList() {
  const QString text = box_->currentText();
  const QSignalBlocker quiet(box_);
  box_->clear();
  box_->addItems(setNames_);
  box_->setEditText(text);
}

void FavouritePageNameDialog::EnableOk() { ok_->setEnabled(!box_->currentText().isEmpty()); }

}  // namespace tarvo
