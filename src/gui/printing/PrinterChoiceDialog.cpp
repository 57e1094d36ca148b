/*
 * Lets the user choose a printer and its settings by keeping a set of widgets and a private copy
 * of the selection in step. The Fill methods load the boxes from the copy, the widgets' signals
 * write the user's choices back to it, and ShowPrintable then reads it again for the line about
 * the printable area. Copies and page range are not part of the selection: they stay in their
 * widgets and are read through the getters. For printer setup those widgets are not made, and the
 * getters fall back to one collated copy of page 1.
 */
#include "gui/printing/PrinterChoiceDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/printing/PrinterPapers.h"
#include "core/printing/PrintingTexts.h"
#include "core/printing/QueuePapers.h"

namespace tarvo {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The most copies the dialog offers: more are continuous printing's work.
constexpr int kMostDialogCopies = 999;

QString Millimetres(double mm) { return QString::number(mm, 'f', 1); }

}  // namespace

// Build must come first, because the Fill methods and ShowPrintable write into the widgets it
// makes. Its connections exist before the boxes are filled, which does no harm: activated is sent
// for the user's choices, not for changes made by code.
PrinterChoiceDialog::PrinterChoiceDialog(const PrinterSelection& selection, Purpose purpose, QWidget* parent, int pages)
    : QDialog(parent), chosen_(selection) {
  Build(purpose, pages);
  FillPrinters();
  FillPapers();
  FillQualities();
  ShowPrintable();
}

void PrinterChoiceDialog::Build(Purpose purpose, int pages) {
  setWindowTitle(Text(purpose == Purpose::Setup ? printtexts::kSetupTitle : printtexts::kPrintTitle));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  printer_ = new QComboBox(this);
  printer_->setObjectName(QStringLiteral("printer"));
  form->addRow(Text(printtexts::kPrinterLabel), printer_);
  paper_ = new QComboBox(this);
  paper_->setObjectName(QStringLiteral("paper"));
  form->addRow(Text(printtexts::kPaperLabel), paper_);
  auto* orientation = new QHBoxLayout;
  portrait_ = new QRadioButton(Text(printtexts::kPortrait), this);
  portrait_->setObjectName(QStringLiteral("portrait"));
  landscape_ = new QRadioButton(Text(printtexts::kLandscape), this);
  landscape_->setObjectName(QStringLiteral("landscape"));
  // Each pair of choices a group of its own: the dialog's radio buttons share one parent.
  auto* orientations = new QButtonGroup(this);
  orientations->addButton(portrait_);
  orientations->addButton(landscape_);
  (chosen_.Landscape() ? landscape_ : portrait_)->setChecked(true);
  orientation->addWidget(portrait_);
  orientation->addWidget(landscape_);
  orientation->addStretch(1);
  form->addRow(Text(printtexts::kOrientationLabel), orientation);
  quality_ = new QComboBox(this);
  quality_->setObjectName(QStringLiteral("quality"));
  form->addRow(Text(printtexts::kQualityLabel), quality_);
  printable_ = new QLabel(this);
  printable_->setObjectName(QStringLiteral("printable"));
  form->addRow(QString(), printable_);

  // For printer setup the pointers set in this block stay null, which the getters at the end test
  // for.
  if (purpose == Purpose::Print) {
    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("copies"));
    copies_->setRange(1, kMostDialogCopies);
    collate_ = new QCheckBox(Text(printtexts::kCollate), this);
    collate_->setObjectName(QStringLiteral("collate"));
    collate_->setChecked(true);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copies_);
    copiesRow->addWidget(collate_);
    copiesRow->addStretch(1);
    form->addRow(Text(printtexts::kCopiesLabel), copiesRow);
    allPages_ = new QRadioButton(Text(printtexts::kAllPages), this);
    allPages_->setObjectName(QStringLiteral("allPages"));
    allPages_->setChecked(true);
    somePages_ = new QRadioButton(Text(printtexts::kSomePages), this);
    somePages_->setObjectName(QStringLiteral("somePages"));
    auto* ranges = new QButtonGroup(this);
    ranges->addButton(allPages_);
    ranges->addButton(somePages_);
    from_ = new QSpinBox(this);
    from_->setObjectName(QStringLiteral("fromPage"));
    to_ = new QSpinBox(this);
    to_->setObjectName(QStringLiteral("toPage"));
    for (QSpinBox* box : {from_, to_}) {
      // A job of no pages still gets the range 1 to 1. The boxes stay disabled until the choice of
      // some pages is switched on.
      box->setRange(1, std::max(1, pages));
      box->setEnabled(false);
    }
    // The range starts as the whole job: a job of 12 pages shows 1 to 12.
    to_->setValue(std::max(1, pages));
    const bool several = pages > 1;
    // With a single page there is no range to choose, so the choice of all pages stays in force.
    somePages_->setEnabled(several);
    connect(somePages_, &QRadioButton::toggled, from_, &QSpinBox::setEnabled);
    connect(somePages_, &QRadioButton::toggled, to_, &QSpinBox::setEnabled);
    // Keeps the first page no greater than the last by moving the other box along: with 2 to 5,
    // setting the first to 7 gives 7 to 7. The handler below then finds the two equal and changes
    // nothing, so the pair does not call each other endlessly.
    connect(from_, &QSpinBox::valueChanged, this, [this](int v) {
      if (to_->value() < v) to_->setValue(v);
    });
    // The same rule from the other end: with 4 to 6, setting the last to 2 gives 2 to 2.
    connect(to_, &QSpinBox::valueChanged, this, [this](int v) {
      if (from_->value() > v) from_->setValue(v);
    });
    auto* range = new QHBoxLayout;
    range->addWidget(allPages_);
    range->addWidget(somePages_);
    range->addWidget(from_);
    range->addWidget(new QLabel(Text(printtexts::kPageTo), this));
    range->addWidget(to_);
    range->addStretch(1);
    form->addRow(Text(printtexts::kPageRangeLabel), range);
  }
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(
      Text(purpose == Purpose::Setup ? printtexts::kOkButton : printtexts::kPrintButton), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->addButton(Text(printtexts::kCancelButton), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(printer_, &QComboBox::activated, this, &PrinterChoiceDialog::OnPrinterChosen);
  connect(paper_, &QComboBox::activated, this, [this](int index) {
    // The item's data holds the paper's name, by which the selection finds it; the text shown is
    // only a label.
    chosen_.SelectPaper(paper_->itemData(index).toString().toStdString());
    ShowPrintable();
  });
  // One connection serves both buttons. They exclude each other in their group, so choosing
  // portrait switches landscape off and arrives here as false. It is made after the initial
  // setChecked, so opening the dialog does not write the orientation back.
  connect(landscape_, &QRadioButton::toggled, this, [this](bool on) {
    chosen_.SetLandscape(on);
    ShowPrintable();
  });
  connect(quality_, &QComboBox::activated, this,
          [this](int index) { chosen_.SetQuality(static_cast<std::int16_t>(quality_->itemData(index).toInt())); });
}

// Runs again when a chosen printer could not be selected, hence the clear. The current entry is
// found by queue name, not by label; if none matches, the first entry stays current.
void PrinterChoiceDialog::FillPrinters() {
  printer_->clear();
  for (const PrinterEntry& p : chosen_.Printers()) {
    printer_->addItem(QString::fromStdString(p.label), QString::fromStdString(p.queue));
    if (p.queue == chosen_.Queue()) printer_->setCurrentIndex(printer_->count() - 1);
  }
}

// Lists the papers of the printer now held in chosen_, so it has to run after that printer has
// changed.
void PrinterChoiceDialog::FillPapers() {
  paper_->clear();
  for (const QueueMedia& p : chosen_.Papers()) {
    paper_->addItem(QString::fromStdString(PaperLabel(p)), QString::fromStdString(p.name));
    if (p.name == chosen_.Paper().name) paper_->setCurrentIndex(paper_->count() - 1);
  }
}

void PrinterChoiceDialog::FillQualities() {
  quality_->clear();
  const std::pair<std::int16_t, const char*> codes[] = {{kQualityDraft, printtexts::kQualityDraft},
                                                        {kQualityLow, printtexts::kQualityLow},
                                                        {kQualityMedium, printtexts::kQualityMedium},
                                                        {kQualityHigh, printtexts::kQualityHigh}};
  for (const auto& [code, text] : codes) quality_->addItem(Text(text), code);
  // A quality above zero is a resolution in dots per inch rather than one of the named codes. A
  // selection holding 600 gets an entry of its own for 600, which then becomes the current one.
  if (chosen_.Quality() > 0) {
    quality_->addItem(QString::number(chosen_.Quality()) + Text(printtexts::kDotsPerInch), chosen_.Quality());
  }
  // findData gives -1 for a value not in the list; the box then shows its first entry, while
  // chosen_ keeps its value until the user picks one.
  quality_->setCurrentIndex(std::max(0, quality_->findData(chosen_.Quality())));
}

// Builds the whole line anew from chosen_, so it must be called after each change that can alter
// the printable size.
void PrinterChoiceDialog::ShowPrintable() {
  const JobPaper page = chosen_.JobPage();
  QString text = Text(printtexts::kPrintableArea) + Millimetres(page.printableWidthMm) + QStringLiteral(" x ") +
                 Millimetres(page.printableHeightMm) + Text(printtexts::kMillimetres);
  if (!chosen_.IsPdfPrinter()) {
    QueueDetails details;
    // The PDF printer is not asked for a queue state. When the details of another printer cannot
    // be had, the line shows the size alone.
    if (chosen_.Queues().Details(chosen_.Queue(), details) == QueueProblem::None) {
      if (details.stopped) text += Text(printtexts::kPrinterStopped);
      if (!details.acceptingJobs) text += Text(printtexts::kPrinterNotAccepting);
    }
  }
  printable_->setText(text);
}

// A failed selection means the list shown is out of date, so it is loaded again and marks the
// queue chosen_ holds. The papers are reloaded in either case, to match the printer that ended up
// selected.
void PrinterChoiceDialog::OnPrinterChosen(int index) {
  if (!chosen_.SelectPrinter(printer_->itemData(index).toString().toStdString())) FillPrinters();  // it went meanwhile
  FillPapers();
  ShowPrintable();
}

int PrinterChoiceDialog::Copies() const { return copies_ ? copies_->value() : 1; }

bool PrinterChoiceDialog::Collate() const { return collate_ == nullptr || collate_->isChecked(); }

// The box counts only while some pages are chosen, since it keeps its number when disabled.
int PrinterChoiceDialog::FirstPage() const { return somePages_ && somePages_->isChecked() ? from_->value() : 1; }

// For all pages this is the upper limit of the box, which is the job's page total, and not its
// value. In a job of 12 pages with 3 to 5 left in the boxes, choosing all pages gives 1 and 12.
int PrinterChoiceDialog::LastPage() const {
  return somePages_ && somePages_->isChecked() ? to_->value() : (to_ ? to_->maximum() : 1);
}

}  // namespace tarvo
