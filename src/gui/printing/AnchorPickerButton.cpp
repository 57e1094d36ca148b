#include "gui/printing/AnchorPickerButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "core/printing/PrintBarLayout.h"
#include "core/printing/PrintingTexts.h"
#include "platform/QtColour.h"

namespace tarvo {
namespace {

QRect RectOf(const PixelBox& box) { return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)); }

}  // namespace

AnchorPickerButton::AnchorPickerButton(QWidget* parent) : QWidget(parent) {
  setFixedSize(78, 30);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QString::fromUtf8(printtexts::kAnchorPickerTip));
  const std::string_view text = printbar::ControlText(printbar::kAnchorLabel);
  label_ = new QLabel(QString::fromUtf8(text.data(), static_cast<int>(text.size())), this);
  label_->setGeometry(1, 0, kAnchorLabelWidth, height());
  label_->setAlignment(Qt::AlignCenter);
  label_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AnchorPickerButton::SetChosen(Anchor anchor) {
  chosen_ = anchor;
  update();
}

void AnchorPickerButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton frame;
  frame.initFrom(this);
  frame.state |= QStyle::State_Raised;
  style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &p, this);
  const AnchorPickerFace face = FaceOf(width(), height(), chosen_);
  const QColor grey = ToQColor(kAnchorSheetColour);
  p.setPen(QPen(grey, 0));
  p.setBrush(Qt::NoBrush);
  p.drawRect(RectOf(face.sheet));
  p.setPen(Qt::NoPen);
  p.setBrush(grey);
  for (const PixelBox& dot : face.dots) p.drawRect(RectOf(dot));
  if (face.mark) {
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(ToQColor(kAnchorMarkColour));
    p.drawEllipse(RectOf(*face.mark));
  }
}

void AnchorPickerButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (clicked) clicked(event->position().toPoint().x(), event->position().toPoint().y(), width(), height());
}

}  // namespace tarvo
