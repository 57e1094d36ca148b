/*
 * Forwards what the in-place frame asks for to the layer bars, the About box and the document
 * functions, adding the application's services where a call needs them.
 */
#include "gui/shell/InPlaceFrameHost.h"

#include "core/views/ExternalEdit.h"
#include "gui/drawprops/EditDrawProperties.h"
#include "gui/shell/AboutBox.h"

namespace tarvo {

void InPlaceFrameHost::UseLayerBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar) {
  bars_.Borrow(groupBar, layerBar);
}

void InPlaceFrameHost::ReleaseLayerBars() { bars_.Release(); }

void InPlaceFrameHost::ShowAboutBox(QWidget* parent) {
  AboutBox box(parent);
  box.exec();
}

void InPlaceFrameHost::EditDrawProperties(CJwDoc& document, QWidget* parent) {
  // The qualifier reaches the free function; the bare name would find this method.
  tarvo::EditDrawProperties(document, services_.settings, services_.codec, services_.prompts, parent);
}

void InPlaceFrameHost::StartExternalEdit(CJwDoc& document) {
  tarvo::StartExternalEdit(document, services_.shell, services_.prompts);
}

}  // namespace tarvo
