#include "gui/pages/OrganiseFavouritePagesDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/pages/PageDialogTexts.h"
#include "core/shell/ShellTexts.h"

namespace tarvo {

using namespace pagedialogs;

OrganiseFavouritePagesDialog::OrganiseFavouritePagesDialog(FavouritePageStore& store, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      store_(store),
      prompts_(prompts),
      sets_(std::make_unique<COrderedFileFolder>(store.Files(), store.Codec())),
      list_(new QTreeWidget(this)) {
  setWindowTitle(QString::fromUtf8(kOrganiseTitle));
  store_.OpenSetList(*sets_);

  list_->setObjectName(QString::number(kOrganiseList));
  list_->setColumnCount(1);
  list_->setHeaderLabels({QString::fromUtf8(kOrganiseColumn)});
  list_->header()->resizeSection(0, kOrganiseColumnWidth);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  filling_ = true;
  for (int i = 0; i < sets_->Count(); ++i) {
    auto* item = new QTreeWidgetItem(list_, {QString::fromStdString(store_.Codec().ToUtf8(sets_->NameAt(i)))});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  filling_ = false;
  connect(list_, &QTreeWidget::itemChanged, this, &OrganiseFavouritePagesDialog::Renamed);

  auto* up = new QPushButton(QString::fromUtf8(kOrganiseUpText), this);
  up->setObjectName(QString::number(kOrganiseUp));
  auto* down = new QPushButton(QString::fromUtf8(kOrganiseDownText), this);
  down->setObjectName(QString::number(kOrganiseDown));
  auto* remove = new QPushButton(QString::fromUtf8(kOrganiseDeleteText), this);
  remove->setObjectName(QString::number(kOrganiseDelete));
  for (QPushButton* button : {up, down, remove}) button->setAutoDefault(false);
  connect(up, &QPushButton::clicked, this, &OrganiseFavouritePagesDialog::MoveUp);
  connect(down, &QPushButton::clicked, this, &OrganiseFavouritePagesDialog::MoveDown);
  connect(remove, &QPushButton::clicked, this, &OrganiseFavouritePagesDialog::DeleteSelected);
  auto* ok = new QPushButton(QString::fromUtf8(shelltexts::kOkButton), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* side = new QVBoxLayout;
  side->addWidget(up);
  side->addWidget(down);
  side->addWidget(remove);
  side->addStretch(1);
  side->addWidget(ok);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(side);
  resize(kOrganiseColumnWidth + 140, 320);
}

// The folder goes with the dialog and writes the order then.
OrganiseFavouritePagesDialog::~OrganiseFavouritePagesDialog() = default;

int OrganiseFavouritePagesDialog::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.front());
}

QString OrganiseFavouritePagesDialog::RowText(int row) const {
  const QTreeWidgetItem* item = list_->topLevelItem(row);
  return item != nullptr ? item->text(0) : QString();
}

void OrganiseFavouritePagesDialog::SelectRow(int row) {
  if (QTreeWidgetItem* item = list_->topLevelItem(row)) {
    list_->setCurrentItem(item);
    item->setSelected(true);
  }
}

void OrganiseFavouritePagesDialog::Move(int from, int to) {
  filling_ = true;
  QTreeWidgetItem* item = list_->takeTopLevelItem(from);
  list_->insertTopLevelItem(to, item);
  filling_ = false;
  sets_->Swap(std::min(from, to), std::max(from, to));
  SelectRow(to);
}

void OrganiseFavouritePagesDialog::MoveUp() {
  const int row = SelectedRow();
  if (row > 0 && !RowText(row).isEmpty()) Move(row, row - 1);
}

void OrganiseFavouritePagesDialog::MoveDown() {
  const int row = SelectedRow();
  if (row >= 0 && row + 1 < list_->topLevelItemCount() && !RowText(row).isEmpty()) Move(row, row + 1);
}

void OrganiseFavouritePagesDialog::DeleteSelected() {
  const int row = SelectedRow();
  if (row < 0 || sets_->Delete(row) != 0) return;
  delete list_->takeTopLevelItem(row);
  SelectRow(row);
}

void OrganiseFavouritePagesDialog::Renamed(QTreeWidgetItem* item) {
  if (filling_) return;
  const int row = list_->indexOfTopLevelItem(item);
  const std::string name = store_.Codec().FromUtf8(item->text(0).toStdString());
  if (row < 0 || name == sets_->NameAt(row)) return;
  if (const char* problem = RenameFavouriteSet(*sets_, row, name, store_.Codec())) {
    prompts_.Show(problem, PromptButtons::Ok, PromptIcon::Warning);
    // The row shows the set's name as it still is.
    filling_ = true;
    item->setText(0, QString::fromStdString(store_.Codec().ToUtf8(sets_->NameAt(row))));
    filling_ = false;
  }
}

}  // namespace tarvo
