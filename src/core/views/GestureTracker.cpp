#include "core/views/GestureTracker.h"

#include <cstdlib>

namespace tarvo {

int ClassifyDirection(std::int32_t dx, std::int32_t dy, int deadZone) {
  using namespace gesture;
  const bool movedX = std::abs(dx) > deadZone;
  const bool movedY = std::abs(dy) > deadZone;
  if (!movedX && !movedY) return kNone;
  if (!movedX) return dy < 0 ? kUp : kDown;
  if (!movedY) return dx < 0 ? kLeft : kRight;
  if (dx > 0 && dy < 0) return dx > -dy ? kUpRightFlat : kUpRightSteep;
  if (dx > 0) return dx > dy ? kDownRightFlat : kDownRightSteep;
  if (dy < 0) return -dx > -dy ? kUpLeftFlat : kUpLeftSteep;
  return -dx > dy ? kDownLeftFlat : kDownLeftSteep;
}

GestureStepResult MouseGestureTracker::Step(std::uint32_t heldButtons, DevicePoint point) {
  if (resetPending_) {
    direction_ = 0;
    mode_ = 0;
    buttonsUsed_ = 0;
    resetPending_ = false;
  }
  GestureStepResult result;
  if (heldButtons != 0) {
    if (!captured_) {
      start_ = point;
      current_ = point;
      captured_ = true;
      result.capture = true;
    }
    buttonsUsed_ |= heldButtons;
    previous_ = current_;
    current_ = point;
    Classify(false);
    result.consumed = true;
    return result;
  }
  if (buttonsUsed_ == (gesture::kLeftButton | gesture::kRightButton)) {
    current_ = point;
    Classify(true);
    result.consumed = true;
  } else if (buttonsUsed_ != 0) {
    mode_ = buttonsUsed_ == gesture::kLeftButton ? gesture::kReleasedLeft : gesture::kReleasedRight;
  }
  result.release = captured_;
  captured_ = false;
  resetPending_ = true;
  return result;
}

void MouseGestureTracker::Classify(bool released) {
  direction_ = ClassifyDirection(current_.x - start_.x, current_.y - start_.y);
  const int held = buttonsUsed_ == gesture::kLeftButton    ? gesture::kHeldLeft
                   : buttonsUsed_ == gesture::kRightButton ? gesture::kHeldRight
                                                           : gesture::kHeldBoth;
  mode_ = released ? held * 4 : held;
}

}  // namespace tarvo
