#include "core/views/InputRecord.h"

namespace tarvo {

void InputRecord::Note(PendingInput input) { bits_.fetch_or(Bit(input)); }

void InputRecord::Clear() { bits_.store(0); }

bool InputRecord::IsPending(PendingInput input) {
  questions_.fetch_add(1);
  return (bits_.load() & Bit(input)) != 0;
}

void InputRecord::DiscardButtonMessages() {
  const std::uint32_t buttons = Bit(PendingInput::LeftButtonDown) | Bit(PendingInput::LeftButtonUp) |
                                Bit(PendingInput::LeftButtonDoubleClick) | Bit(PendingInput::RightButtonDown);
  bits_.fetch_and(~buttons);
}

}  // namespace tarvo
