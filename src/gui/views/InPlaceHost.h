#pragma once
// What the in-place frame needs of the application around it: its layer bars
// become the ones the layer commands show states on while it lives, the user
// is told about a failed write-back, and the About box, the draw property
// dialog and the edit hand-off are the application's.
class QWidget;

namespace tarvo {

class CJwDoc;
class CLayerToolBar;
class Prompts;

class InPlaceHost {
 public:
  virtual ~InPlaceHost() = default;
  // The frame's bars take over from the current ones until ReleaseLayerBars.
  virtual void UseLayerBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar) = 0;
  // Hands the bars back to the main frame.
  virtual void ReleaseLayerBars() = 0;
  virtual Prompts& Messages() = 0;
  virtual void ShowAboutBox(QWidget* parent) = 0;
  // Command kDrawProperties on the embedded document, over the application's settings.
  virtual void EditDrawProperties(CJwDoc& document, QWidget* parent) = 0;
  // Hands the embedded drawing to the CAD editor and reads the edit back.
  virtual void StartExternalEdit(CJwDoc& document) = 0;
};

}  // namespace tarvo
