#include "core/document/LayerStates.h"

namespace tarvo {

LayerButtonState ButtonStateOf(std::uint8_t visible, std::uint8_t editable) {
  if (visible == 0) return LayerButtonState::Hidden;
  return editable == 0 ? LayerButtonState::DisplayOnly : LayerButtonState::Editable;
}

LayerButtonState NextStateForAll(std::uint8_t visible, std::uint8_t editable) {
  switch (ButtonStateOf(visible, editable)) {
    case LayerButtonState::Hidden:
      return LayerButtonState::DisplayOnly;
    case LayerButtonState::DisplayOnly:
      return LayerButtonState::Editable;
    default:
      return LayerButtonState::Hidden;
  }
}

LayerButtonState CycleFlags(std::uint8_t& visible, std::uint8_t& editable) {
  switch (ButtonStateOf(visible, editable)) {
    case LayerButtonState::Hidden:
      visible = 1;
      break;
    case LayerButtonState::DisplayOnly:
      editable = 1;
      break;
    default:
      visible = 0;
      editable = 0;
      break;
  }
  return ButtonStateOf(visible, editable);
}

void SetFlagsForState(LayerButtonState state, std::uint8_t& visible, std::uint8_t& editable) {
  visible = state != LayerButtonState::Hidden ? 1 : 0;
  editable = state == LayerButtonState::Editable ? 1 : 0;
}

}  // namespace tarvo
