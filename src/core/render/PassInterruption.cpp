#include "core/render/PassInterruption.h"

namespace tarvo {

bool InputInterrupts(InterruptTest& input, bool firstPaintDone) {
  const bool buttonDown =
      input.IsPending(PendingInput::LeftButtonDown) || input.IsPending(PendingInput::RightButtonDown);
  const bool anyButton =
      buttonDown || input.IsPending(PendingInput::LeftButtonUp) || input.IsPending(PendingInput::LeftButtonDoubleClick);
  if (anyButton) return firstPaintDone || buttonDown;
  return input.IsPending(PendingInput::KeyDown);
}

bool PassInterruption::CountDrawn() {
  if (input_ == nullptr) return false;
  counter_ = (counter_ + 1) % period_;
  return counter_ == 0 && (input_->IsAbandoned() || InputInterrupts(*input_, firstPaintDone_));
}

}  // namespace tarvo
