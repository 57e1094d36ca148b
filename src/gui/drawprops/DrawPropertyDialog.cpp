#include "gui/drawprops/DrawPropertyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include "core/drawprops/DrawPropsControls.h"
#include "core/drawprops/DrawPropsMessages.h"
#include "gui/drawprops/ColourSwatchButton.h"
#include "gui/widgets/TitleComboBox.h"
#include "platform/QtColour.h"

namespace tarvo {

namespace ids = drawprops_controls;

DrawPropertyDialog::DrawPropertyDialog(SettingsStore& settings, const TextCodec& codec, Prompts& prompts,
                                       DrawPropertySet set, DrawPropertyChoosers* choosers, QWidget* parent)
    : QDialog(parent),
      store_(settings, codec),
      editor_(store_, prompts, std::move(set)),
      choosers_(choosers ? *choosers : desktopChoosers_) {
  setWindowTitle(QString::fromUtf8(messages::kDrawPropertyDialogTitle));
  BuildLayout();
  RefreshBox();
  Refresh();
}

void DrawPropertyDialog::accept() {
  if (!editor_.Accept()) {
    FocusFailedControl();
    return;
  }
  QDialog::accept();
}

void DrawPropertyDialog::reject() {
  editor_.Reject();
  QDialog::reject();
}

void DrawPropertyDialog::Refresh() {
  const DrawPropertyControls& controls = editor_.Controls();
  for (const auto& [id, edit] : edits_) {
    const QString text = QString::fromStdString(controls.edits.at(id));
    if (edit->text() != text) edit->setText(text);
  }
  const QSignalBlocker tabsBlocker(tabs_);
  tabs_->setCurrentIndex(editor_.Tab());
  fontName_->setText(ToQt(editor_.FontNameField()));
  printRect_->setCurrentIndex(controls.printRectIndex);
  lptBlack_->setChecked(controls.lptBlack);
  hozyo7_->setChecked(controls.hozyo7);
  viewWidth_->setChecked(controls.viewWidth);
  RefreshSwatches();
}

void DrawPropertyDialog::RefreshBox() {
  editor_.RefreshBox();
  const QSignalBlocker blocker(setBox_);
  setBox_->clear();
  for (const std::string& entry : editor_.BoxEntries()) setBox_->addItem(ToQt(entry));
  setBox_->setCurrentIndex(editor_.BoxText().empty() ? -1 : setBox_->findText(ToQt(editor_.BoxText())));
}

void DrawPropertyDialog::RefreshSwatches() {
  for (const auto& [id, swatch] : swatches_) {
    swatch->SetColour(ToQColor(editor_.SwatchColourOf(id)));
    swatch->SetPainted(editor_.IsSwatchActiveFor(id));
  }
}

void DrawPropertyDialog::FocusFailedControl() {
  const auto edit = edits_.find(editor_.FailedControl());
  if (edit == edits_.end()) return;
  edit->second->setFocus();
  edit->second->selectAll();
}

void DrawPropertyDialog::EditNumber(int controlId, const QString& text) {
  if (controlId != ids::kSizeField) {
    editor_.SetEditText(controlId, text.toStdString());
    return;
  }
  if (!editor_.EditSizeField(text.toStdString())) FocusFailedControl();
}

void DrawPropertyDialog::ClickSwatch(int controlId) {
  if (!editor_.IsSwatchActiveFor(controlId)) return;
  const auto colour = choosers_.ChooseColour(this, ToQColor(editor_.SwatchColourOf(controlId)));
  if (colour) editor_.ChooseSwatchColour(controlId, FromQRgb(colour->rgb()));
  RefreshSwatches();
}

void DrawPropertyDialog::ChooseFont() {
  const FontChoice start = editor_.FontDialogStart();
  const auto chosen = choosers_.ChooseFont(this, {ToQt(start.face), start.weight, start.italic});
  if (!chosen) return;
  editor_.ChooseFont({FromQt(chosen->family), chosen->weight, chosen->italic});
  Refresh();
}

void DrawPropertyDialog::Register() {
  editor_.Register([this](const std::string& title) -> std::optional<std::string> {
    const auto entered = choosers_.AskRegisterTitle(this, store_, ToQt(title));
    if (!entered) return std::nullopt;
    return FromQt(*entered);
  });
  RefreshBox();
}

QString DrawPropertyDialog::ToQt(const std::string& shiftJis) const {
  return QString::fromStdString(store_.Codec().ToUtf8(shiftJis));
}

std::string DrawPropertyDialog::FromQt(const QString& text) const {
  return store_.Codec().FromUtf8(text.toStdString());
}

}  // namespace tarvo
