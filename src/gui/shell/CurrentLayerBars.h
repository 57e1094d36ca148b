#pragma once
// The layer bars the layer commands show their states on: the main frame's,
// or an in-place frame's while a drawing is edited in place. A bar that is
// destroyed simply stops being shown on.
#include <QPointer>

#include "core/platform/FrameServices.h"
#include "gui/widgets/CLayerToolBar.h"

namespace tarvo {

class CurrentLayerBars final : public LayerBarDisplay {
 public:
  // The main frame's bars, current from now on and whenever borrowed bars are released.
  void SetHomeBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar);
  // Other bars (an in-place frame's) take over until Release.
  void Borrow(CLayerToolBar& groupBar, CLayerToolBar& layerBar);
  void Release();
  CLayerToolBar* GroupBar() const { return groupBar_; }
  CLayerToolBar* LayerBar() const { return layerBar_; }

  void SetLayerGroupButtonState(int n, LayerButtonState state) override;
  void SetLayerButtonState(int n, LayerButtonState state) override;

 private:
  QPointer<CLayerToolBar> homeGroupBar_, homeLayerBar_;
  QPointer<CLayerToolBar> groupBar_, layerBar_;
};

}  // namespace tarvo
