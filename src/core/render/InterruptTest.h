#pragma once
// What a screen pass asks about the input waiting for its window, so that a
// button or key press stops a long paint. The caller supplies it: the desktop
// answers from the events its view has seen, tests from a script.

namespace tarvo {

enum class PendingInput { LeftButtonDown, LeftButtonUp, LeftButtonDoubleClick, RightButtonDown, KeyDown };

class InterruptTest {
 public:
  virtual ~InterruptTest() = default;
  // True while input of this kind waits for the window; asking removes nothing.
  virtual bool IsPending(PendingInput input) = 0;
  // Drops the waiting left and right button presses and releases of the window.
  virtual void DiscardButtonMessages() = 0;
  // True once nobody wants the pass's picture any more (a newer pass replaced
  // it, or its window closed): the pass then ends at its next look, whatever
  // the input.
  virtual bool IsAbandoned() { return false; }
};

}  // namespace tarvo
