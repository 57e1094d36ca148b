#include "gui/printing/ContinuousPrintDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/printing/PrintingTexts.h"

namespace tarvo {

ContinuousPrintDialog::ContinuousPrintDialog(const ContinuousPrintRows& rows, Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
  setWindowTitle(QString::fromUtf8(printtexts::kContinuousTitle));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8(printtexts::kContinuousListLabel), this));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("control1038"));
  list_->setRootIsDecorated(false);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setHeaderLabels({QString::fromUtf8(printtexts::kFullPathColumn)});
  list_->header()->resizeSection(0, 570);
  // The rows come sorted by name: the order they print in.
  for (const std::string& name : rows.names) {
    auto* row = new QTreeWidgetItem(list_, {QString::fromStdString(name)});
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Checked);
  }
  layout->addWidget(list_, 1);
  useActive_ = new QCheckBox(QString::fromUtf8(printtexts::kUseActiveSettings), this);
  useActive_->setObjectName(QStringLiteral("control1083"));
  useActive_->setChecked(rows.useActiveSettings);
  layout->addWidget(useActive_);
  auto* copiesRow = new QHBoxLayout;
  copiesRow->addWidget(new QLabel(QString::fromUtf8(printtexts::kCopiesLabel), this));
  copies_ = new BarSpinBox(kFewestCopies, kMostCopiesBySpin, this);
  copies_->setObjectName(QStringLiteral("control1042"));
  copies_->SetText(QString::fromStdString(rows.copies));
  copiesRow->addWidget(copies_);
  copiesRow->addStretch(1);
  layout->addLayout(copiesRow);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QString::fromUtf8(printtexts::kPrintButton), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QString::fromUtf8(printtexts::kCancelButton), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &ContinuousPrintDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ContinuousPrintDialog::reject);
  layout->addWidget(buttons);
  resize(640, 440);
}

void ContinuousPrintDialog::accept() {
  const FieldCheck copies = CheckCopies(copies_->text().toStdString());
  if (!copies.value) {
    prompts_.Show(copies.message, PromptButtons::Ok, PromptIcon::Warning);
    copies_->setFocus();
    return;
  }
  ContinuousPrintChoice choice;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = list_->topLevelItem(i);
    if (row->checkState(0) == Qt::Checked) choice.names.push_back(row->text(0).toStdString());
  }
  choice.useActiveSettings = useActive_->isChecked();
  choice.copies = static_cast<int>(*copies.value);
  choice_ = std::move(choice);
  QDialog::accept();
}

std::optional<ContinuousPrintChoice> ContinuousPrintDialog::Choose(const ContinuousPrintRows& rows, Prompts& prompts,
                                                                   QWidget* parent) {
  ContinuousPrintDialog dialog(rows, prompts, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace tarvo
