#pragma once
// The mouse gesture tracker of a drawing view: it follows one gesture from
// the first button press to the release of the last button, and classifies
// the movement from the start point into a direction code and a mode.
#include <cstdint>

#include "core/views/DevicePoints.h"

namespace tarvo {

// Direction codes, device coordinates with y downwards.
namespace gesture {
inline constexpr int kNone = 1;
inline constexpr int kUpRightFlat = 2, kUpRightSteep = 4;
inline constexpr int kUpLeftSteep = 8, kUpLeftFlat = 16;
inline constexpr int kDownLeftFlat = 32, kDownLeftSteep = 64;
inline constexpr int kDownRightSteep = 128, kDownRightFlat = 256;
inline constexpr int kRight = 512, kDown = 1024, kLeft = 2048, kUp = 4096;

// Modes: buttons held so far, then the buttons used at the final release.
inline constexpr int kHeldLeft = 1, kHeldRight = 2, kHeldBoth = 3;
inline constexpr int kReleasedLeft = 4, kReleasedRight = 8, kReleasedBoth = 12;

inline constexpr std::uint32_t kLeftButton = 1, kRightButton = 2;
inline constexpr int kDeadZone = 5;
}  // namespace gesture

int ClassifyDirection(std::int32_t dx, std::int32_t dy, int deadZone = gesture::kDeadZone);

struct GestureStepResult {
  bool consumed = false;
  bool capture = false;  // the gesture began: capture the mouse
  bool release = false;  // no button is held: release the capture
};

class MouseGestureTracker {
 public:
  // One button or move event; heldButtons are the gesture::k*Button bits held now.
  GestureStepResult Step(std::uint32_t heldButtons, DevicePoint point);

  DevicePoint Start() const { return start_; }
  DevicePoint Previous() const { return previous_; }
  DevicePoint Current() const { return current_; }
  std::uint32_t ButtonsUsed() const { return buttonsUsed_; }
  int Direction() const { return direction_; }
  int Mode() const { return mode_; }
  bool Captured() const { return captured_; }

 private:
  void Classify(bool released);

  DevicePoint start_, previous_, current_;
  std::uint32_t buttonsUsed_ = 0;
  bool captured_ = false;
  int direction_ = 0;
  int mode_ = 0;
  bool resetPending_ = true;
};

}  // namespace tarvo
