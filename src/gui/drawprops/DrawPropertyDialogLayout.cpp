// The controls of the draw property dialog, their groups and labels, and
// the connections that hand their input to the editor.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/drawprops/DrawPropsControls.h"
#include "core/drawprops/DrawPropsTexts.h"
#include "core/shell/ShellTexts.h"
#include "gui/drawprops/ColourSwatchButton.h"
#include "gui/drawprops/DrawPropertyDialog.h"
#include "gui/widgets/TitleComboBox.h"

namespace tarvo {
namespace {

namespace ids = drawprops_controls;

constexpr int kSwatchRows = 7;

QPushButton* Button(QWidget* parent, int controlId, const QString& label) {
  auto* button = new QPushButton(label, parent);
  button->setObjectName(QString::number(controlId));
  button->setAutoDefault(false);
  return button;
}

// An edit with its label before and its unit after.
QHBoxLayout* Labelled(QWidget* parent, const QString& label, QWidget* field, const QString& unit) {
  auto* row = new QHBoxLayout;
  if (!label.isEmpty()) row->addWidget(new QLabel(label, parent));
  row->addWidget(field);
  if (!unit.isEmpty()) row->addWidget(new QLabel(unit, parent));
  row->addStretch();
  return row;
}

}  // namespace

QLineEdit* DrawPropertyDialog::NumberEdit(int controlId) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::number(controlId));
  edit->setFixedWidth(56);
  edits_[controlId] = edit;
  connect(edit, &QLineEdit::textEdited, this, [this, controlId](const QString& text) { EditNumber(controlId, text); });
  return edit;
}

ColourSwatchButton* DrawPropertyDialog::Swatch(int controlId) {
  auto* swatch = new ColourSwatchButton(this);
  swatch->setObjectName(QString::number(controlId));
  swatches_[controlId] = swatch;
  connect(swatch, &QAbstractButton::clicked, this, [this, controlId] { ClickSwatch(controlId); });
  return swatch;
}

void DrawPropertyDialog::BuildLayout() {
  setBox_ = new TitleComboBox(this);
  setBox_->setObjectName(QString::number(ids::kSetBox));
  setBox_->setMinimumWidth(200);
  connect(setBox_, &TitleComboBox::PopupAboutToShow, this, &DrawPropertyDialog::RefreshBox);
  connect(setBox_, &QComboBox::activated, this, [this](int index) {
    editor_.ChooseSet(FromQt(setBox_->itemText(index)));
    Refresh();
  });
  auto* deleteButton = Button(this, ids::kDeleteButton, QString::fromUtf8(drawpropstexts::kDelete));
  auto* registerButton = Button(this, ids::kRegisterButton, QString::fromUtf8(drawpropstexts::kRegister));
  auto* defaultButton = Button(this, ids::kSetDefaultButton, QString::fromUtf8(drawpropstexts::kSetDefault));
  connect(deleteButton, &QPushButton::clicked, this, [this] {
    editor_.Delete();
    RefreshBox();
    Refresh();
  });
  connect(registerButton, &QPushButton::clicked, this, &DrawPropertyDialog::Register);
  connect(defaultButton, &QPushButton::clicked, this, [this] { editor_.SetAsDefault(); });

  auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
  auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  buttons->addButton(QString::fromUtf8(shelltexts::kCancelButton), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("2"));
  connect(buttons, &QDialogButtonBox::accepted, this, &DrawPropertyDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &DrawPropertyDialog::reject);

  auto* setRow = new QHBoxLayout;
  setRow->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kSetLabel), this));
  setRow->addWidget(setBox_, 1);
  setRow->addWidget(deleteButton);
  setRow->addWidget(registerButton);
  setRow->addWidget(defaultButton);

  auto* left = new QVBoxLayout;
  left->addLayout(setRow);
  auto* groups = new QHBoxLayout;
  groups->addWidget(BuildPenGroup());
  auto* right = new QVBoxLayout;
  right->addWidget(BuildTextGroup());
  right->addLayout(BuildPrintGroups());
  right->addStretch();
  groups->addLayout(right);
  left->addLayout(groups);

  lptBlack_ = new QCheckBox(QString::fromUtf8(drawpropstexts::kPrintBlack), this);
  lptBlack_->setObjectName(QString::number(ids::kLptBlackCheck));
  connect(lptBlack_, &QCheckBox::clicked, this, [this](bool on) {
    editor_.ClickLptBlack(on);
    RefreshSwatches();
  });
  viewWidth_ = new QCheckBox(QString::fromUtf8(drawpropstexts::kWidthsOnScreen), this);
  viewWidth_->setObjectName(QString::number(ids::kViewWidthCheck));
  connect(viewWidth_, &QCheckBox::clicked, this, [this](bool on) { editor_.SetViewWidth(on); });
  left->addWidget(lptBlack_);
  left->addWidget(viewWidth_);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addWidget(buttons, 0, Qt::AlignTop);
}

QGroupBox* DrawPropertyDialog::BuildPenGroup() {
  auto* group = new QGroupBox(QString::fromUtf8(drawpropstexts::kPensGroup), this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kPenWidthColumn), group), 0, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kDisplayOnlyColumn), group), 0, 2, Qt::AlignCenter);
  grid->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kNormalColumn), group), 0, 3, Qt::AlignCenter);
  grid->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kPrintColumn), group), 0, 4, Qt::AlignCenter);
  for (int row = 0; row < kSwatchRows; ++row) {
    const bool pen7 = row == kSwatchRows - 1;
    grid->addWidget(
        new QLabel(pen7 ? QString::fromUtf8(drawpropstexts::kAuxiliaryPen) : QStringLiteral("Pen.%1").arg(row + 1),
                   group),
        row + 1, 0);
    QLineEdit* width = nullptr;
    if (pen7) {
      width = new QLineEdit(group);
      width->setObjectName(QString::number(ids::kPen7Width));
      width->setFixedWidth(56);
      width->setEnabled(false);
    } else {
      width = NumberEdit(ids::kPenWidthFirst + row);
    }
    grid->addWidget(width, row + 1, 1);
    grid->addWidget(Swatch(ids::kDisplayOnlySwatchFirst + row), row + 1, 2);
    grid->addWidget(Swatch(ids::kScreenSwatchFirst + row), row + 1, 3);
    grid->addWidget(Swatch(ids::kPrintSwatchFirst + row), row + 1, 4);
  }
  hozyo7_ = new QCheckBox(group);
  hozyo7_->setObjectName(QString::number(ids::kHozyo7Check));
  connect(hozyo7_, &QCheckBox::clicked, this, [this](bool on) {
    editor_.ClickHozyo7(on);
    RefreshSwatches();
  });
  grid->addWidget(hozyo7_, kSwatchRows, 5);

  auto* toPrint = Button(group, ids::kCopyScreenToPrint, QString::fromUtf8(drawpropstexts::kCopyScreenToPrint));
  auto* toScreen = Button(group, ids::kCopyPrintToScreen, QString::fromUtf8(drawpropstexts::kCopyPrintToScreen));
  connect(toPrint, &QPushButton::clicked, this, [this] {
    editor_.CopyScreenToPrint();
    RefreshSwatches();
  });
  connect(toScreen, &QPushButton::clicked, this, [this] {
    editor_.CopyPrintToScreen();
    RefreshSwatches();
  });
  grid->addWidget(toPrint, kSwatchRows + 1, 3);
  grid->addWidget(toScreen, kSwatchRows + 1, 4);
  grid->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kBackground), group), kSwatchRows + 2, 2, 1, 2,
                  Qt::AlignRight);
  grid->addWidget(Swatch(ids::kBackgroundSwatch), kSwatchRows + 2, 4);
  grid->addLayout(Labelled(group, QString::fromUtf8(drawpropstexts::kPenZoomLabel), NumberEdit(ids::kPenZoom),
                           QString::fromUtf8(drawpropstexts::kTimes)),
                  kSwatchRows + 3, 0, 1, 6);
  return group;
}

QGroupBox* DrawPropertyDialog::BuildTextGroup() {
  auto* group = new QGroupBox(QString::fromUtf8(drawpropstexts::kTextsGroup), this);
  tabs_ = new QTabBar(group);
  tabs_->setObjectName(QString::number(ids::kTextKindTabs));
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(false);
  for (int k = 1; k <= kTextKindCount; ++k) tabs_->addTab(QStringLiteral("F%1").arg(k));
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    editor_.SelectTab(tab);
    Refresh();
    FocusFailedControl();
  });

  fontName_ = new QLineEdit(group);
  fontName_->setObjectName(QString::number(ids::kFontNameField));
  fontName_->setReadOnly(true);
  auto* fontButton = Button(group, ids::kFontButton, QString::fromUtf8(drawpropstexts::kChangeFont));
  connect(fontButton, &QPushButton::clicked, this, &DrawPropertyDialog::ChooseFont);
  auto* allCopy = Button(group, ids::kAllCopy, QStringLiteral("AllCopy"));
  connect(allCopy, &QPushButton::clicked, this, [this] {
    editor_.AllCopy();
    Refresh();
  });

  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(new QLabel(QString::fromUtf8(drawpropstexts::kFont), group));
  fontRow->addWidget(fontName_, 1);
  fontRow->addWidget(fontButton);
  auto* sizeRow = Labelled(group, QString::fromUtf8(drawpropstexts::kSizeLabel), NumberEdit(ids::kSizeField),
                           QString::fromUtf8(drawpropstexts::kTimes));
  sizeRow->addWidget(allCopy);

  auto* layout = new QVBoxLayout(group);
  layout->addWidget(tabs_);
  layout->addLayout(fontRow);
  layout->addLayout(sizeRow);
  layout->addLayout(Labelled(group, QString::fromUtf8(drawpropstexts::kStrFutosaAllLabel),
                             NumberEdit(ids::kStrFutosaAll), QString::fromUtf8(drawpropstexts::kTimes)));
  layout->addLayout(Labelled(group, QString::fromUtf8(drawpropstexts::kStrZoomAllLabel), NumberEdit(ids::kStrZoomAll),
                             QString::fromUtf8(drawpropstexts::kTimes)));
  return group;
}

QLayout* DrawPropertyDialog::BuildPrintGroups() {
  auto* print = new QGroupBox(QString::fromUtf8(drawpropstexts::kPrintGroup), this);
  printRect_ = new QComboBox(print);
  printRect_->setObjectName(QString::number(ids::kPrintRectBox));
  printRect_->addItems({QString::fromUtf8(drawpropstexts::kPrintRectUser),
                        QString::fromUtf8(drawpropstexts::kPrintRectFrame),
                        QString::fromUtf8(drawpropstexts::kPrintRectAuto)});
  connect(printRect_, &QComboBox::activated, this, [this](int index) { editor_.SetPrintRectIndex(index); });
  auto* printLayout = new QVBoxLayout(print);
  printLayout->addLayout(Labelled(print, QString::fromUtf8(drawpropstexts::kPrintRectLabel), printRect_, {}));

  auto* zoom = new QGroupBox(QString::fromUtf8(drawpropstexts::kOutZoomGroup), this);
  auto* zoomLayout = new QVBoxLayout(zoom);
  zoomLayout->addLayout(Labelled(zoom, {}, NumberEdit(ids::kOutZoom), QString::fromUtf8(drawpropstexts::kPercent)));

  auto* point = new QGroupBox(QString::fromUtf8(drawpropstexts::kPointsGroup), this);
  auto* pointLayout = new QVBoxLayout(point);
  pointLayout->addLayout(Labelled(point, QString::fromUtf8(drawpropstexts::kTenWidthLabel), NumberEdit(ids::kTenWidth),
                                  QStringLiteral("(mm)")));

  auto* row = new QHBoxLayout;
  row->addWidget(print);
  row->addWidget(zoom);
  row->addWidget(point);
  return row;
}

}  // namespace tarvo
