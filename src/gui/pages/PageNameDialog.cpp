#include "gui/pages/PageNameDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "core/pages/PageCommands.h"
#include "core/pages/PageDialogTexts.h"
#include "gui/widgets/OkCancelButtons.h"

namespace tarvo {
namespace {

// Refuses an edit that makes the text longer than the page name may be in
// Shift-JIS bytes (a double-byte character counts two).
class ShiftJisLengthValidator : public QValidator {
 public:
  ShiftJisLengthValidator(const TextCodec& codec, QObject* parent) : QValidator(parent), codec_(codec) {}
  State validate(QString& input, int&) const override {
    return codec_.FromUtf8(input.toStdString()).size() <= kPageNameMaxBytes ? Acceptable : Invalid;
  }

 private:
  const TextCodec& codec_;
};

}  // namespace

PageNameDialog::PageNameDialog(const QString& name, const TextCodec& codec, QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(this)) {
  using namespace pagedialogs;
  setWindowTitle(QString::fromUtf8(kRenameTitle));
  edit_->setObjectName(QString::number(kNameField));
  edit_->setValidator(new ShiftJisLengthValidator(codec, edit_));
  edit_->setText(name);
  edit_->selectAll();
  edit_->setMinimumWidth(260);
  auto* label = new QLabel(QString::fromUtf8(kNameLabel), this);
  label->setBuddy(edit_);

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edit_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(AddOkCancelButtons(*this).box);
}

QString PageNameDialog::Name() const { return edit_->text(); }

}  // namespace tarvo
