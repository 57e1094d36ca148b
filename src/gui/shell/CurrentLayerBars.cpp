#include "gui/shell/CurrentLayerBars.h"

namespace tarvo {

void CurrentLayerBars::SetHomeBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar) {
  homeGroupBar_ = &groupBar;
  homeLayerBar_ = &layerBar;
  Release();
}

void CurrentLayerBars::Borrow(CLayerToolBar& groupBar, CLayerToolBar& layerBar) {
  groupBar_ = &groupBar;
  layerBar_ = &layerBar;
}

void CurrentLayerBars::Release() {
  groupBar_ = homeGroupBar_;
  layerBar_ = homeLayerBar_;
}

void CurrentLayerBars::SetLayerGroupButtonState(int n, LayerButtonState state) {
  if (groupBar_) groupBar_->SetButtonState(n, state);
}

void CurrentLayerBars::SetLayerButtonState(int n, LayerButtonState state) {
  if (layerBar_) layerBar_->SetButtonState(n, state);
}

}  // namespace tarvo
