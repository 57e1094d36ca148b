#pragma once
// A layer-group or layer bar: 18 buttons (ALL, a separator, 0-F) whose images
// show the button states. It records whether its last press came from the
// left or the right button, and a right press clicks like a left one.
#include <QToolBar>
#include <QVector>
#include <functional>

#include "core/document/CJwDoc.h"
#include "core/shell/ToolBarLayout.h"

namespace tarvo {

class CLayerToolBar : public QToolBar {
  Q_OBJECT
 public:
  CLayerToolBar(LayerBarKind kind, QWidget* parent = nullptr);

  LayerBarKind Kind() const { return kind_; }
  // The last press the bar received (recorded as 513, left, or 516, right).
  MouseButton LastPress() const { return RecordedButton(lastButtonMessage_); }
  // n = 0..15: button 2 + n shows the image of its state.
  void SetButtonState(int n, LayerButtonState state);
  // The action of button 0 (ALL) or 2 + n; null for the separator.
  QAction* ButtonAction(int buttonIndex) const { return buttons_.value(buttonIndex); }
  int ImageOfButton(int buttonIndex) const { return images_.value(buttonIndex, -1); }
  // Enables and checks every button by the update rule of its command.
  void ShowCommandStates(const std::function<CommandState(int commandId)>& stateOf);

 signals:
  void CommandPressed(int commandId);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowImage(int buttonIndex, int image);

  LayerBarKind kind_;
  QVector<QPixmap> pixmaps_;
  QVector<QAction*> buttons_;
  QVector<int> images_;
  int lastButtonMessage_ = kLeftButtonDown;
  bool rewritingPress_ = false;
};

// The mouse button of the last press on the bar that carries a layer command:
// the group bar for the group commands, the layer bar for the layer commands.
MouseButton LastPressOfBarFor(int commandId, const CLayerToolBar& groupBar, const CLayerToolBar& layerBar);

}  // namespace tarvo
