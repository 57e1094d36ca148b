#include "gui/browser/FavouriteFolderDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/browser/BrowserPaths.h"
#include "core/browser/BrowserTexts.h"
#include "core/shell/ShellTexts.h"
#include "gui/browser/BrowserIcons.h"

namespace tarvo {
namespace {

// Only the name column is edited: the path stays as stored.
class NameOnlyDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.column() != 0) return nullptr;
    auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (editor != nullptr) editor->setMaxLength(40);
    return editor;
  }
};

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8(shelltexts::kCancelButton));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

AddFavouriteFolderDialog::AddFavouriteFolderDialog(const std::string& path, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("160"));
  setWindowTitle(QString::fromUtf8(browsertexts::kAddFavouriteCaption));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("1042"));
  name_->setMaxLength(40);
  path_ = new QLineEdit(QString::fromStdString(DisplayTextOf(path)), this);
  path_->setObjectName(QStringLiteral("1045"));
  path_->setMaxLength(256);
  path_->setMinimumWidth(360);
  auto* icon = new QLabel(this);
  icon->setPixmap(FavouriteFolderImage().pixmap(32, 32));
  auto* form = new QFormLayout;
  auto* nameLabel = new QLabel(QString::fromUtf8(browsertexts::kFavouriteNameLabel), this);
  nameLabel->setBuddy(name_);
  auto* pathLabel = new QLabel(QString::fromUtf8(browsertexts::kFavouritePathLabel), this);
  pathLabel->setBuddy(path_);
  form->addRow(nameLabel, name_);
  form->addRow(pathLabel, path_);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(form);
  QDialogButtonBox* buttons = OkCancel(this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  connect(path_, &QLineEdit::textChanged, this, [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
  ok_->setEnabled(!path_->text().isEmpty());
  name_->setFocus();
}

NewFavourite AddFavouriteFolderDialog::Result() const {
  return {name_->text().toStdString(), path_->text().toStdString()};
}

OrganiseFavouriteFoldersDialog::OrganiseFavouriteFoldersDialog(std::vector<FavouriteFolder> favourites, QWidget* parent)
    : QDialog(parent), organiser_(std::move(favourites)) {
  setObjectName(QStringLiteral("161"));
  setWindowTitle(QString::fromUtf8(browsertexts::kOrganiseFavouritesCaption));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("1046"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QString::fromUtf8(browsertexts::kNameColumn), QString::fromUtf8(browsertexts::kPathColumn)});
  list_->header()->resizeSection(0, 170);
  list_->header()->resizeSection(1, 408);
  list_->setMinimumWidth(600);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setItemDelegate(new NameOnlyDelegate(list_));
  list_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (filling_ || column != 0) return;
    const auto row = static_cast<std::size_t>(list_->indexOfTopLevelItem(item));
    organiser_.Rename(row, item->text(0).left(40).toStdString());
    // An emptied title keeps the old one.
    filling_ = true;
    item->setText(0, QString::fromStdString(organiser_.Rows()[row].title));
    filling_ = false;
  });

  const auto button = [this](const char* text, const char* id) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(id));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* up = button(browsertexts::kMoveUp, "1004");
  QPushButton* down = button(browsertexts::kMoveDown, "1084");
  QPushButton* remove = button(browsertexts::kDeleteFavourite, "2000");
  connect(up, &QPushButton::clicked, this, [this] { Show(organiser_.MoveUp(Selected())); });
  connect(down, &QPushButton::clicked, this, [this] { Show(organiser_.MoveDown(Selected())); });
  connect(remove, &QPushButton::clicked, this, [this] { Show(organiser_.Delete(Selected())); });
  auto* side = new QVBoxLayout;
  side->addWidget(up);
  side->addWidget(down);
  side->addWidget(remove);
  side->addStretch();
  auto* body = new QHBoxLayout;
  body->addWidget(list_);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addWidget(OkCancel(this));
  Show(organiser_.Rows().empty() ? std::nullopt : std::optional<std::size_t>(0));
}

std::optional<std::size_t> OrganiseFavouriteFoldersDialog::Selected() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return static_cast<std::size_t>(list_->indexOfTopLevelItem(selected.front()));
}

void OrganiseFavouriteFoldersDialog::Show(std::optional<std::size_t> selected) {
  filling_ = true;
  list_->clear();
  for (const FavouriteFolder& favourite : organiser_.Rows()) {
    auto* item = new QTreeWidgetItem(
        list_, {QString::fromStdString(favourite.title), QString::fromStdString(DisplayTextOf(favourite.path))});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  if (selected && *selected < organiser_.Rows().size()) {
    QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(*selected));
    list_->setCurrentItem(item);
    item->setSelected(true);
  }
  filling_ = false;
}

}  // namespace tarvo
