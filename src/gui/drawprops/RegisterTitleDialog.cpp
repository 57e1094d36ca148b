#include "gui/drawprops/RegisterTitleDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/drawprops/DrawPropsControls.h"
#include "core/drawprops/DrawPropsMessages.h"
#include "core/drawprops/DrawPropsTexts.h"
#include "gui/widgets/OkCancelButtons.h"
#include "gui/widgets/TitleComboBox.h"

namespace tarvo {

RegisterTitleDialog::RegisterTitleDialog(const PropertySetStore& store, const QString& title, QWidget* parent)
    : QDialog(parent), store_(store), box_(new TitleComboBox(this)) {
  setWindowTitle(QString::fromUtf8(messages::kRegisterDialogTitle));
  box_->setObjectName(QString::number(drawprops_controls::kRegisterTitleBox));
  box_->setEditable(true);
  box_->setInsertPolicy(QComboBox::NoInsert);
  box_->setMinimumWidth(220);
  box_->lineEdit()->setMaxLength(static_cast<int>(kLongestSetTitle));
  box_->setEditText(title);
  connect(box_, &TitleComboBox::PopupAboutToShow, this, &RegisterTitleDialog::FillList);

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kRegisterNameLabel), this));
  row->addWidget(box_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(AddOkCancelButtons(*this).box);
}

QString RegisterTitleDialog::Title() const { return box_->currentText(); }

void RegisterTitleDialog::FillList() {
  const QString text = box_->currentText();
  QStringList titles;
  for (const SlotTitle& t : store_.Titles()) titles << QString::fromStdString(store_.Codec().ToUtf8(t.title));
  titles.sort();
  box_->clear();
  box_->addItems(titles);
  box_->setEditText(text);
}

}  // namespace tarvo
