#pragma once
// Whether the application runs embedded, as its documents ask: read from the
// application's state each time, since the start-up sets it after the
// documents' environment is made.
#include "core/platform/FrameServices.h"
#include "core/shell/ApplicationState.h"

namespace tarvo {

class ApplicationEmbedding final : public EmbeddingState {
 public:
  explicit ApplicationEmbedding(const ApplicationState& state) : state_(state) {}
  bool IsRunningEmbedded() const override { return state_.runEmbedded; }

 private:
  const ApplicationState& state_;
};

}  // namespace tarvo
