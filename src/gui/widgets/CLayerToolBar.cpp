#include "gui/widgets/CLayerToolBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>

#include "core/model/CommandIds.h"
#include "core/model/LayerCounts.h"
#include "core/shell/CommandTexts.h"
#include "gui/widgets/CommandActions.h"
#include "gui/widgets/LayerBarImages.h"

namespace tarvo {

CLayerToolBar::CLayerToolBar(LayerBarKind kind, QWidget* parent)
    : QToolBar(QString::fromStdString(LayerBarTitle(kind)), parent), kind_(kind), pixmaps_(LayerBarImages(kind)) {
  setObjectName(QString::number(kind == LayerBarKind::Group ? 138 : 139));
  setIconSize(QSize(kLayerBarImageWidth, kLayerBarImageHeight));
  buttons_.resize(kLayerBarButtonCount);
  images_.fill(-1, kLayerBarButtonCount);
  for (int index = 0; index < kLayerBarButtonCount; ++index) {
    const int id = LayerBarButtonCommand(kind, index);
    if (id == kSeparator) {
      addSeparator();
      continue;
    }
    QAction* action = addAction(QString());
    const CommandText* text = FindCommandText(id);
    action->setText(QString::fromStdString(text->menuText));
    action->setStatusTip(QString::fromStdString(StatusPromptOf(text->prompt)));
    action->setToolTip(QString::fromStdString(ToolTipOf(text->prompt)));
    action->setData(id);
    action->setObjectName(QString::number(id));
    action->setCheckable(index != 0);
    buttons_[index] = action;
    ShowImage(index, index == 0 ? kAllImage : index - 2);
    widgetForAction(action)->installEventFilter(this);
    connect(action, &QAction::triggered, this, [this, id] { emit CommandPressed(id); });
  }
}

void CLayerToolBar::SetButtonState(int n, LayerButtonState state) {
  ShowImage(2 + n % kLayersPerGroup, LayerButtonImage(n % kLayersPerGroup, state));
}

void CLayerToolBar::ShowCommandStates(const std::function<CommandState(int)>& stateOf) {
  for (QAction* action : buttons_) {
    if (action != nullptr) ApplyCommandState(*action, stateOf(CommandIdOf(action)));
  }
}

void CLayerToolBar::ShowImage(int buttonIndex, int image) {
  images_[buttonIndex] = image;
  buttons_[buttonIndex]->setIcon(QIcon(pixmaps_.value(image)));
}

bool CLayerToolBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || rewritingPress_) return QToolBar::eventFilter(watched, event);
  auto* press = static_cast<QMouseEvent*>(event);
  if (press->button() == Qt::LeftButton) lastButtonMessage_ = kLeftButtonDown;
  if (press->button() != Qt::RightButton) return QToolBar::eventFilter(watched, event);

  // A right press becomes a left press, followed by a left release, so the
  // button clicks; the recorded button tells the command which it was.
  lastButtonMessage_ = kRightButtonDown;
  auto* button = static_cast<QWidget*>(watched);
  const QPointF local = press->position();
  const QPointF global = press->globalPosition();
  QMouseEvent leftPress(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, press->modifiers());
  rewritingPress_ = true;
  QApplication::sendEvent(button, &leftPress);
  rewritingPress_ = false;
  QApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                  Qt::NoButton, press->modifiers()));
  return true;
}

MouseButton LastPressOfBarFor(int commandId, const CLayerToolBar& groupBar, const CLayerToolBar& layerBar) {
  const bool group = commandId >= commands::kLayerGroupFirst && commandId <= commands::kAllLayerGroups;
  return (group ? groupBar : layerBar).LastPress();
}

}  // namespace tarvo
