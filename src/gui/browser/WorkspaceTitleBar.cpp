#include "gui/browser/WorkspaceTitleBar.h"

#include <QDockWidget>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "core/browser/BrowserTexts.h"

namespace tarvo {
namespace {

constexpr int kMargin = 3;

QToolButton* TitleButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(icon, nullptr, parent));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(tip);
  return button;
}

}  // namespace

WorkspaceTitleBar::WorkspaceTitleBar(QDockWidget& bar)
    : QWidget(&bar),
      bar_(bar),
      float_(TitleButton(this, QStyle::SP_TitleBarNormalButton, QString::fromUtf8(browsertexts::kFloatButton))),
      close_(TitleButton(this, QStyle::SP_TitleBarCloseButton, QString::fromUtf8(browsertexts::kCloseButton))) {
  setObjectName(QStringLiteral("WorkspaceTitleBar"));
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  connect(float_, &QToolButton::clicked, &bar_, [this] { bar_.setFloating(!bar_.isFloating()); });
  connect(close_, &QToolButton::clicked, &bar_, &QDockWidget::close);
  connect(&bar_, &QDockWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
}

QSize WorkspaceTitleBar::sizeHint() const {
  const int height = std::max(fontMetrics().height(), close_->sizeHint().height()) + 2 * kMargin;
  return {fontMetrics().horizontalAdvance(bar_.windowTitle()) + 2 * close_->sizeHint().width() + 4 * kMargin, height};
}

QSize WorkspaceTitleBar::minimumSizeHint() const { return {0, sizeHint().height()}; }

void WorkspaceTitleBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize button = close_->sizeHint();
  const int top = (height() - button.height()) / 2;
  close_->setGeometry(width() - kMargin - button.width(), top, button.width(), button.height());
  float_->setGeometry(close_->x() - button.width(), top, button.width(), button.height());
  // The buttons stand only where they leave the title some room.
  const bool room = width() >= 2 * button.width() + 4 * kMargin;
  close_->setVisible(room);
  float_->setVisible(room);
}

void WorkspaceTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int right = float_->isVisible() ? float_->x() - kMargin : width() - kMargin;
  const QRect text(kMargin, 0, std::max(right - kMargin, 0), height());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(bar_.windowTitle(), Qt::ElideRight, text.width()));
}

}  // namespace tarvo
