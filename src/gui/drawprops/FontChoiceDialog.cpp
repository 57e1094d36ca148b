#include "gui/drawprops/FontChoiceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "core/drawprops/DrawPropsTexts.h"
#include "core/shell/ShellTexts.h"

namespace tarvo {
namespace {

constexpr int kOnlySize = 20;

}  // namespace

FontChoiceDialog::FontChoiceDialog(const QtFontChoice& start, QWidget* parent)
    : QDialog(parent),
      faces_(new QFontComboBox(this)),
      styles_(new QComboBox(this)),
      sizes_(new QComboBox(this)),
      strikeOut_(new QCheckBox(QString::fromUtf8(drawpropstexts::kStrikeOut), this)),
      underline_(new QCheckBox(QString::fromUtf8(drawpropstexts::kUnderline), this)),
      sample_(new QLabel(QString::fromUtf8(drawpropstexts::kFontSample), this)) {
  setWindowTitle(QString::fromUtf8(drawpropstexts::kFont));
  faces_->setFontFilters(QFontComboBox::ScalableFonts);
  faces_->setCurrentFont(QFont(start.family));
  // A face this system lacks (the MS faces) keeps its name unless another is chosen.
  faces_->setEditText(start.family);
  styles_->setObjectName(QStringLiteral("styles"));
  sizes_->setObjectName(QStringLiteral("sizes"));
  sizes_->addItem(QString::number(kOnlySize));
  sample_->setMinimumHeight(60);
  sample_->setAlignment(Qt::AlignCenter);
  FillStyles(start.weight, start.italic);

  connect(faces_, &QFontComboBox::currentFontChanged, this, [this] {
    const QtFontChoice current = Choice();
    FillStyles(current.weight, current.italic);
  });
  connect(styles_, &QComboBox::currentIndexChanged, this, &FontChoiceDialog::ShowSample);
  connect(strikeOut_, &QCheckBox::toggled, this, &FontChoiceDialog::ShowSample);
  connect(underline_, &QCheckBox::toggled, this, &FontChoiceDialog::ShowSample);

  auto* form = new QFormLayout;
  form->addRow(QString::fromUtf8(drawpropstexts::kFontNameLabel), faces_);
  form->addRow(QString::fromUtf8(drawpropstexts::kFontStyleLabel), styles_);
  form->addRow(QString::fromUtf8(drawpropstexts::kFontSizeLabel), sizes_);
  auto* effects = new QGroupBox(QString::fromUtf8(drawpropstexts::kFontEffects), this);
  auto* effectsLayout = new QVBoxLayout(effects);
  effectsLayout->addWidget(strikeOut_);
  effectsLayout->addWidget(underline_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QString::fromUtf8(shelltexts::kCancelButton), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(effects);
  layout->addWidget(sample_);
  layout->addWidget(buttons);
  ShowSample();
}

QtFontChoice FontChoiceDialog::Choice() const {
  const QString family = faces_->currentText();
  const QString style = styles_->currentText();
  if (style.isEmpty()) return {family, requestedWeight_, requestedItalic_};
  return {family, QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)};
}

void FontChoiceDialog::FillStyles(int weight, bool italic) {
  requestedWeight_ = weight;
  requestedItalic_ = italic;
  const QString family = faces_->currentText();
  const QSignalBlocker blocker(styles_);
  styles_->clear();
  int best = -1, bestDistance = 0;
  for (const QString& style : QFontDatabase::styles(family)) {
    styles_->addItem(style);
    const int distance = std::abs(QFontDatabase::weight(family, style) - weight) +
                         (QFontDatabase::italic(family, style) == italic ? 0 : 1000);
    if (best < 0 || distance < bestDistance) {
      best = styles_->count() - 1;
      bestDistance = distance;
    }
  }
  styles_->setCurrentIndex(best);
  ShowSample();
}

void FontChoiceDialog::ShowSample() {
  const QtFontChoice choice = Choice();
  QFont font(choice.family, kOnlySize);
  font.setWeight(static_cast<QFont::Weight>(choice.weight));
  font.setItalic(choice.italic);
  font.setStrikeOut(strikeOut_->isChecked());
  font.setUnderline(underline_->isChecked());
  sample_->setFont(font);
}

}  // namespace tarvo
