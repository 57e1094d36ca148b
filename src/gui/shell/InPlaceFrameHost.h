#pragma once
// What the application offers the in-place frame of an embedded start: its
// layer bars become the current ones while it lives, and the About box, the
// draw property dialog and the edit hand-off work over the application's
// settings and services.
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/ShellServices.h"
#include "core/platform/TextCodec.h"
#include "gui/shell/CurrentLayerBars.h"
#include "gui/views/InPlaceHost.h"

namespace tarvo {

struct InPlaceFrameServices {
  SettingsStore& settings;
  Prompts& prompts;
  const TextCodec& codec;
  ShellServices& shell;
};

class InPlaceFrameHost final : public InPlaceHost {
 public:
  InPlaceFrameHost(CurrentLayerBars& bars, const InPlaceFrameServices& services) : bars_(bars), services_(services) {}

  void UseLayerBars(CLayerToolBar& groupBar, CLayerToolBar& layerBar) override;
  void ReleaseLayerBars() override;
  Prompts& Messages() override { return services_.prompts; }
  void ShowAboutBox(QWidget* parent) override;
  void EditDrawProperties(CJwDoc& document, QWidget* parent) override;
  void StartExternalEdit(CJwDoc& document) override;

 private:
  CurrentLayerBars& bars_;
  InPlaceFrameServices services_;
};

}  // namespace tarvo
