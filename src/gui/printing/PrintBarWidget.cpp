#include "gui/printing/PrintBarWidget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/model/CommandIds.h"
#include "core/printing/PrintBarLayout.h"
#include "gui/widgets/ToolBarIcons.h"

namespace tarvo {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

PrintBarWidget::PrintBarWidget(CJwDoc& doc, PrintableSizeCache& printable, PrintBarOwner& owner, Prompts& prompts,
                               QWidget* parent)
    : QWidget(parent), owner_(owner), prompts_(prompts) {
  setFocusPolicy(Qt::StrongFocus);
  bar_ = std::make_unique<PrintCommandBar>(doc, printable, *this);
  Build();
}

PrintBarWidget::~PrintBarWidget() = default;

void PrintBarWidget::Build() {
  using namespace printbar;
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(4);
  const auto edited = [this] { bar_->OnFieldEdited(); };
  for (const BarControl& control : BarControls()) {
    QWidget* made = nullptr;
    switch (control.kind) {
      case ControlKind::Button: {
        auto* button = new QPushButton(Text(control.text), this);
        button->setAutoDefault(false);
        const int id = control.id;
        connect(button, &QPushButton::clicked, this, [this, id] {
          if (id == kPrinterSetupButton) bar_->OnPrinterSetup();
          if (id == kPreviewButton) bar_->OnPreview();
          if (id == kPrintButton) bar_->OnPrint();
          if (id == kContinuousButton) bar_->OnContinuousPrinting();
        });
        made = button;
        break;
      }
      case ControlKind::Label:
        // Label 1044 lies over the anchor picker, which draws it.
        if (control.id != kAnchorLabel) made = new QLabel(Text(control.text), this);
        break;
      case ControlKind::Edit:
        if (control.id == kPercentEdit) {
          made = percent_ = new BarPercentBox(kLowestPercent, kHighestPercent, this);
          connect(percent_, &QDoubleSpinBox::textChanged, this, edited);
        } else {
          auto* box = new BarSpinBox(kFewestSheets, kMostSheets, this);
          (control.id == kAcrossEdit ? across_ : down_) = box;
          connect(box, &QSpinBox::textChanged, this, edited);
          made = box;
        }
        break;
      case ControlKind::Spin:
        break;  // the spin box of its edit
      case ControlKind::DropDownList: {
        auto* list = new QComboBox(this);
        const bool precision = control.id == kPrecisionList;
        if (precision) {
          for (std::string_view entry : kPrecisionEntries) list->addItem(Text(entry));
          precision_ = list;
          connect(list, &QComboBox::currentIndexChanged, this, [this] { bar_->OnPrecisionChanged(); });
        } else {
          for (std::string_view entry : kRangeEntries) list->addItem(Text(entry));
          range_ = list;
          connect(list, &QComboBox::currentIndexChanged, this, edited);
        }
        made = list;
        break;
      }
      case ControlKind::AnchorPicker:
        made = anchor_ = new AnchorPickerButton(this);
        anchor_->clicked = [this](int px, int py, int w, int h) { bar_->OnAnchorClick(px, py, w, h); };
        break;
      case ControlKind::Picture: {
        auto* picture = new QLabel(this);
        picture->setPixmap(ToolBarIcon(commands::kPrint).pixmap(24, 24));
        made = picture;
        break;
      }
    }
    if (made != nullptr) {
      made->setObjectName(QStringLiteral("control%1").arg(control.id));
      row->addWidget(made);
    }
  }
  row->addStretch(1);
}

void PrintBarWidget::ShowFields(const PrintBarFields& fields) {
  // Showing values is no edit of the user's.
  const QSignalBlocker a(across_), d(down_), z(percent_), p(precision_), r(range_);
  across_->SetText(QString::fromStdString(fields.across));
  down_->SetText(QString::fromStdString(fields.down));
  percent_->SetText(QString::fromStdString(fields.percent));
  precision_->setCurrentIndex(fields.precision);
  range_->setCurrentIndex(fields.rangeMode);
}

PrintBarFields PrintBarWidget::ReadFields() {
  return {percent_->text().toStdString(), across_->text().toStdString(), down_->text().toStdString(),
          range_->currentIndex(), precision_->currentIndex()};
}

void PrintBarWidget::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  emit CaptionChanged(windowTitle());
}

void PrintBarWidget::RepaintAnchorPicker() { anchor_->SetChosen(bar_->ChosenAnchor()); }

void PrintBarWidget::ShowMessage(const std::string& text) {
  prompts_.Show(text, PromptButtons::Ok, PromptIcon::Warning);
}

void PrintBarWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return bar_->OnCancelMode();
  const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
  if (!keypad && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 &&
      bar_->OnKey(static_cast<char>('0' + event->key() - Qt::Key_0))) {
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tarvo
