#include "gui/pages/PageWizardDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/pages/PageDialogTexts.h"
#include "gui/widgets/OkCancelButtons.h"

namespace tarvo {
namespace {

QLabel* Help(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setIndent(24);
  return label;
}

}  // namespace

PageWizardDialog::PageWizardDialog(QWidget* parent) : QDialog(parent) {
  using namespace pagedialogs;
  setWindowTitle(QString::fromUtf8(kWizardTitle));
  auto* intro = new QLabel(QString::fromUtf8(kWizardIntro), this);
  intro->setWordWrap(true);

  auto* modes = new QGroupBox(this);
  groups_ = new QRadioButton(QString::fromUtf8(kWizardGroupsText), modes);
  groups_->setObjectName(QString::number(kWizardGroups));
  groups_->setChecked(true);
  layers_ = new QRadioButton(QString::fromUtf8(kWizardLayersText), modes);
  layers_->setObjectName(QString::number(kWizardLayers));
  displayOnly_ = new QCheckBox(QString::fromUtf8(kWizardDisplayOnlyText), modes);
  displayOnly_->setObjectName(QString::number(kWizardDisplayOnly));
  displayOnly_->setChecked(true);
  // The check box speaks of groups: a page per layer does not consult it.
  connect(groups_, &QRadioButton::toggled, displayOnly_, &QCheckBox::setEnabled);

  auto* modeLayout = new QVBoxLayout(modes);
  modeLayout->addWidget(groups_);
  modeLayout->addWidget(Help(kWizardGroupsHelp, modes));
  modeLayout->addWidget(layers_);
  modeLayout->addWidget(Help(kWizardLayersHelp, modes));
  modeLayout->addSpacing(6);
  modeLayout->addWidget(displayOnly_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(modes);
  layout->addWidget(AddOkCancelButtons(*this).box);
  setMinimumWidth(420);
}

PageWizardChoice PageWizardDialog::Choice() const {
  return {layers_->isChecked() ? PageWizardMode::Layers : PageWizardMode::Groups, displayOnly_->isChecked()};
}

}  // namespace tarvo
